#include "_Module/SpriteCatalogueDefaults.h"

#include <string>

#include "_Module/EnumNames.h"

namespace game {

namespace {
std::string Name(std::string_view v) { return std::string(v); }
}  // namespace

void SpriteCatalogueDefaults::Fill(SpriteContainer& c) {
    c.list.clear();
    c.exceptions.clear();
    c.MissionImages.clear();
    for (const auto& id : EnumNames::Entries<EID>()) {
        if (id.value == EID::NONE) continue;
        BlockSpriteInfo info{id.value, {}};
        // RED first: it is every kind's fallback picture.
        for (const auto& col : EnumNames::Entries<EColor>()) {
            HpColorMatrix m{col.value, {}};
            for (int hp = 1; hp <= kMaxHp; ++hp)
                m.hp.push_back(engine::Sprite::Make("block:" + Name(id.name) + ":" +
                                                    Name(col.name) + ":" + std::to_string(hp)));
            info.colors.push_back(std::move(m));
        }
        c.list.push_back(std::move(info));
        c.MissionImages.push_back({id.value, engine::Sprite::Make("mission:" + Name(id.name))});
    }
    ExceptionSpriteInfo tiles{ExceptionList::IDTILE, {}};
    HpColorMatrix tileKinds{EColor::NONE, {}};
    for (const auto& k : EnumNames::Entries<ETileKind>())
        tileKinds.hp.push_back(engine::Sprite::Make("tile:" + Name(k.name)));
    tiles.colors.push_back(std::move(tileKinds));
    c.exceptions.push_back(std::move(tiles));
    ExceptionSpriteInfo gravity{ExceptionList::IDGRAVITY, {}};
    HpColorMatrix dirs{EColor::NONE, {}};
    for (const auto& d : EnumNames::Entries<EDirection>())
        dirs.hp.push_back(engine::Sprite::Make("gravity:" + Name(d.name)));
    gravity.colors.push_back(std::move(dirs));
    c.exceptions.push_back(std::move(gravity));
}

}  // namespace game

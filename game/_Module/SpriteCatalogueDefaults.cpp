#include "_Module/SpriteCatalogueDefaults.h"

#include <string>
#include <vector>

#include "_Module/EnumNames.h"

namespace game {

namespace {

// The catalogue's three tables, as a SpriteContainer holds them.
struct Catalogue {
    std::vector<BlockSpriteInfo> list;
    std::vector<ExceptionSpriteInfo> exceptions;
    std::vector<MissionImage> MissionImages;
};

Catalogue Build() {
    Catalogue c;
    const auto colours = EnumNames::Entries<EColor>();
    // Some two thousand names, each built by appending to the kind's and colour's prefix.
    std::string name;
    for (const auto& id : EnumNames::Entries<EID>()) {
        if (id.value == EID::NONE) continue;
        BlockSpriteInfo info{id.value, {}};
        info.colors.reserve(colours.size());
        // RED first: it is every kind's fallback picture.
        for (const auto& col : colours) {
            HpColorMatrix m{col.value, {}};
            m.hp.reserve(SpriteCatalogueDefaults::kMaxHp);
            name.assign("block:").append(id.name).append(":").append(col.name).append(":");
            const std::size_t prefix = name.size();
            for (int hp = 1; hp <= SpriteCatalogueDefaults::kMaxHp; ++hp) {
                name.resize(prefix);
                name.append(std::to_string(hp));
                m.hp.push_back(engine::Sprite::Make(name));
            }
            info.colors.push_back(std::move(m));
        }
        c.list.push_back(std::move(info));
        c.MissionImages.push_back({id.value, engine::Sprite::Make(name.assign("mission:").append(id.name))});
    }
    ExceptionSpriteInfo tiles{ExceptionList::IDTILE, {}};
    HpColorMatrix tileKinds{EColor::NONE, {}};
    for (const auto& k : EnumNames::Entries<ETileKind>())
        tileKinds.hp.push_back(engine::Sprite::Make("tile:" + std::string(k.name)));
    tiles.colors.push_back(std::move(tileKinds));
    c.exceptions.push_back(std::move(tiles));
    ExceptionSpriteInfo gravity{ExceptionList::IDGRAVITY, {}};
    HpColorMatrix dirs{EColor::NONE, {}};
    for (const auto& d : EnumNames::Entries<EDirection>())
        dirs.hp.push_back(engine::Sprite::Make("gravity:" + std::string(d.name)));
    gravity.colors.push_back(std::move(dirs));
    c.exceptions.push_back(std::move(gravity));
    return c;
}

}  // namespace

void SpriteCatalogueDefaults::Fill(SpriteContainer& container) {
    // Built once a run: it reads only the enumerations' names and kMaxHp, fixed when the
    // program is built, and sprites are immutable. Each scene's catalogue is its own copy.
    static const Catalogue defaults = Build();
    container.list = defaults.list;
    container.exceptions = defaults.exceptions;
    container.MissionImages = defaults.MissionImages;
}

}  // namespace game

#pragma once
// One row of the season popup (level n + 1 for row n): the level, the free reward on the left,
// the premium reward on the right (covered while the premium track is closed), a received mark
// and a claim button per track, the current level's highlight and the marker under the last
// completed level. The claim buttons show exactly the rows the claim rules allow.

#include <array>
#include <vector>

#include "engine/Handle.h"

#include "engine/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class PrimiumTicketPopup;
struct ItemValue;

class PrimiumTicketEntity : public engine::Component {
public:
    static constexpr float kWidth = 900, kHeight = 170;
    static constexpr float kPairScale = 1.3f;

    engine::Handle<engine::ui::Text> Leveltxt;
    std::vector<std::string> Item_IMG;  // the ten reward icons, in the order of the kind table
    engine::Handle<engine::GameObject> Lockobj_lv1, Lockobj;
    std::array<engine::Handle<engine::GameObject>, 2> receiveItemCheck;  // [0] premium, [1] free
    // The two sides: [0] premium, [1] free.
    struct Side {
        engine::Handle<engine::GameObject> frame;  // shown for two rewards
        std::array<engine::Handle<engine::ui::Image>, 2> img;
        std::array<engine::Handle<engine::ui::Text>, 2> txt;
        engine::Handle<engine::GameObject> getBtn;
    };
    Side primium, free;
    engine::Handle<engine::GameObject> primium_LockObj, primium_effect;
    int row = 0;

    // Builds a row under `parent` whose claim buttons call the popup's claims.
    static PrimiumTicketEntity* Build(engine::GameObject* parent, PrimiumTicketPopup& popup);

    void SetTicketEntity(int _entitynum, bool _Isthislevelforlock, bool _isReceiveLevel_free,
                         bool _isReceiveLevel_primium);
    // After a claim on this row's track: `_isActive` false marks it received; true shows the
    // track's button when the claim rules now allow this row.
    void ChangeEntity(bool _isActive, bool _isPrimium);
    // The premium track opened: the cover goes.
    void BuyTicket(int _level);

private:
    void ShowReward(Side& side, const ItemValue* value);
};

}  // namespace game

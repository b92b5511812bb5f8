#pragma once
// A scene with a popup manager and three test popups registered as templates ("Popup_A",
// "Popup_B" close on the back key, "Popup_Quiet" ignores it), each with the usual frame and its
// "Close" button; everything the popups do goes to `log`.

#include <string>
#include <vector>

#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/PopupSetting.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"

class TestPopup : public game::PopupSetting {
public:
    static inline std::vector<std::string>* log = nullptr;
    std::string tag;
    bool quiet = false;  // the back key does nothing while it is on top

    void PressedBackKey() override {
        Note("back");
        if (!quiet) OffPopupSetting();
    }
    void OnPopupSetting() override {
        OpenCommon();
        Note("open");
    }
    void OffPopupSetting() override {
        CloseCommon();
        CloseWith("Off");
        Note("off");
    }
    void OnButtonClick() override { PlayButtonSound(); }
    void BindClose(engine::ui::Button* b) {
        Bind(b, [this] {
            Note("close pressed");
            OffPopupSetting();
        });
    }

private:
    void Note(const std::string& what) {
        if (log) log->push_back(tag + " " + what);
    }
};

class PopupTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        TestPopup::log = &log;
        for (const char* name : {"Popup_A", "Popup_B", "Popup_Quiet"})
            engine::Templates::Register(name, [name](engine::GameObject& g) {
                game::PopupFrame f = game::PopupFrame::Build(g, {800, 600}, "");
                auto* p = g.AddComponent<TestPopup>();
                p->tag = std::string(name).substr(6);
                p->quiet = p->tag == "Quiet";
                p->BindClose(f.closeButton);
            });
        manager = game::PopupManager::MakeInScene();
    }
    void TearDown() override {
        for (const char* name : {"Popup_A", "Popup_B", "Popup_Quiet"}) engine::Templates::Unregister(name);
        TestPopup::log = nullptr;
        UiTest::TearDown();
    }
    // Opens and lets the popup run its first frame.
    engine::GameObject* OpenNow(const std::string& name) {
        engine::GameObject* g = manager->Open(name);
        rt().Step();
        return g;
    }
    void Seconds(float s) { rt().RunFrames(static_cast<long>(s * 64 + 0.5f)); }

    game::PopupManager* manager = nullptr;
    std::vector<std::string> log;
};

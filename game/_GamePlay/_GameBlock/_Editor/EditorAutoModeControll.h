#pragma once
// The automatic run's switches, process-wide so they survive scene reloads. With
// `_isAutoMode` on, the turn loop plays the hinted move at every rest. The report and the
// per-stage records of the editor's full run come with the editor.

namespace game {

class EditorAutoModeControll {
public:
    static inline bool _isAutoFull = false;
    static inline int TestCount = 9;
    static inline int NowCount = 0;
    static inline bool _isAutoMode = false;
    static inline int _isStartStage = 0;

    static void Reset() {
        _isAutoFull = false;
        TestCount = 9;
        NowCount = 0;
        _isAutoMode = false;
        _isStartStage = 0;
    }
};

}  // namespace game

#pragma once
// The scene's language switch: holds a language name and applies it to the localisation
// layer on request.

#include <string>

#include "engine/Component.h"

namespace engine {

class LanguageSetting : public Component {
public:
    std::string language = "English";

    // False (and nothing changed) for a name that is not one of the languages.
    bool ApplyLanguage();
};

}  // namespace engine

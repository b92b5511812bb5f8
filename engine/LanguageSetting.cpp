/*
 * Hands the component's language name to Localization and returns its answer.
 */
#include "engine/LanguageSetting.h"

#include "engine/Localization.h"

namespace engine {

bool LanguageSetting::ApplyLanguage() { return Localization::SetCurrentLanguage(language); }

}  // namespace engine

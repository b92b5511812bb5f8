#pragma once
// Strict field reading for the JSON records: a missing key keeps the caller's default, unknown
// keys are never looked at, and a key of the wrong type is an error naming the field.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "_Module/RecordResult.h"
#include "engine/Log.h"

namespace game {

class JsonField {
  public:
    // The text as one JSON object; anything else (broken text, an array, a number) sets error.
    static std::optional<nlohmann::json> ParseObject(std::string_view text, std::string& error);

    // Each Read leaves out unchanged when obj has no such key and returns false (with error
    // naming path + key) when the value has the wrong type or does not fit.
    static bool Read(const nlohmann::json& obj, std::string_view path, std::string_view key,
                     std::int32_t& out, std::string& error);
    static bool Read(const nlohmann::json& obj, std::string_view path, std::string_view key,
                     bool& out, std::string& error);
    static bool Read(const nlohmann::json& obj, std::string_view path, std::string_view key,
                     std::string& out, std::string& error);
    static bool Read(const nlohmann::json& obj, std::string_view path, std::string_view key,
                     std::vector<std::int32_t>& out, std::string& error);

    // The array under key (nullptr when absent); error when present but not an array.
    static const nlohmann::json* Array(const nlohmann::json& obj, std::string_view path,
                                       std::string_view key, std::string& error, bool& ok);

    // An array of records under key, each read by T::FromJson(element, path).
    template <class T>
    static bool ReadRecords(const nlohmann::json& obj, std::string_view path, std::string_view key,
                            std::vector<T>& out, std::string& error) {
        bool ok = true;
        const auto* arr = Array(obj, path, key, error, ok);
        if (!arr) return ok;
        std::vector<T> items;
        items.reserve(arr->size());
        const auto where = Join(path, key);
        for (std::size_t i = 0; i < arr->size(); ++i) {
            auto r = T::FromJson((*arr)[i], Index(where, i));
            if (!r) {
                error = std::move(r.error);
                return false;
            }
            items.push_back(std::move(*r.value));
        }
        out = std::move(items);
        return true;
    }

    // Outside text read as T::FromJson(object); a refusal is logged naming the file.
    template <class T>
    static RecordResult<T> LoadRecord(std::string_view text, std::string_view fileName,
                                      std::string_view what) {
        std::string error;
        if (const auto j = ParseObject(text, error)) {
            auto r = T::FromJson(*j);
            if (r) return r;
            error = std::move(r.error);
        }
        std::string msg = std::string(fileName) + ": " + error;
        engine::Log::Warn("{} refused: {}", what, msg);
        return RecordResult<T>::Fail(std::move(msg));
    }

    // Starts reading a record element: error unless v is an object.
    static bool ExpectObject(const nlohmann::json& v, std::string_view path, std::string& error);

    static std::string Join(std::string_view path, std::string_view key);
    static std::string Index(std::string_view path, std::size_t i);
};

}  // namespace game

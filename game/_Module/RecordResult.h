#pragma once
// Outcome of reading a record from outside text: the record, or why it was refused.

#include <optional>
#include <string>
#include <utility>

namespace game {

template <class T>
struct RecordResult {
    std::optional<T> value;
    std::string error;  // set exactly when value is empty

    static RecordResult Ok(T v) { return {std::move(v), {}}; }
    static RecordResult Fail(std::string why) { return {std::nullopt, std::move(why)}; }

    explicit operator bool() const { return value.has_value(); }
};

}  // namespace game

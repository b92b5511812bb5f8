/*
 * Turns JSON text and fields into C++ values without silent conversion. ParseObject gives the root
 * object; the Read overloads then look up one key, check its stored type and write the output only
 * after everything has passed. Error texts carry a dotted path built by Join and Index, so a
 * message points at the exact element.
 */
#include "_Module/JsonField.h"

#include <limits>

namespace game {

namespace {

// The library calls integers and floats alike "number", so a float gets its own word; 2.0 and 1e3
// count as floats too.
const char* TypeName(const nlohmann::json& v) {
    if (v.is_number_float()) return "a fraction";
    return v.type_name();
}

// Accepts -2147483648 to 2147483647. The unsigned test must come first, because is_number_integer
// is true for unsigned values as well: 18446744073709551615 read as int64 would become -1 and pass
// the range check, while here it is refused.
std::optional<std::int32_t> AsInt32(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        return static_cast<std::int32_t>(u);
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<std::int32_t>::min() ||
            i > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(i);
    }
    return std::nullopt;
}

// Meant for a value AsInt32 has refused: an integer that gets here failed the range, so 3000000000
// under a.b reads "a.b: 3000000000 does not fit a 32-bit integer".
std::string IntError(const std::string& where, const nlohmann::json& v) {
    if (v.is_number_integer()) return where + ": " + v.dump() + " does not fit a 32-bit integer";
    return where + ": expected an integer, found " + TypeName(v);
}

}  // namespace

std::string JsonField::Join(std::string_view path, std::string_view key) {
    std::string s(path);
    if (!s.empty()) s += '.';
    s += key;
    return s;
}

std::string JsonField::Index(std::string_view path, std::size_t i) {
    return std::string(path) + "[" + std::to_string(i) + "]";
}

std::optional<nlohmann::json> JsonField::ParseObject(std::string_view text, std::string& error) {
    // The parser throws on broken or empty text and on anything after the object; the catch turns
    // that into an error string.
    try {
        auto j = nlohmann::json::parse(text.begin(), text.end());
        if (!j.is_object()) {
            error = std::string("expected a JSON object, found ") + TypeName(j);
            return std::nullopt;
        }
        return j;
    } catch (const nlohmann::json::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
        return std::nullopt;
    }
}

bool JsonField::ExpectObject(const nlohmann::json& v, std::string_view path, std::string& error) {
    if (v.is_object()) return true;
    error = std::string(path) + ": expected an object, found " + TypeName(v);
    return false;
}

bool JsonField::Read(const nlohmann::json& obj, std::string_view path, std::string_view key,
                     std::int32_t& out, std::string& error) {
    // find on a value that is not an object gives end(), which would pass as a missing key, so obj
    // has to be checked beforehand.
    const auto it = obj.find(key);
    if (it == obj.end()) return true;
    const auto v = AsInt32(*it);
    if (!v) {
        error = IntError(Join(path, key), *it);
        return false;
    }
    out = *v;
    return true;
}

bool JsonField::Read(const nlohmann::json& obj, std::string_view path, std::string_view key,
                     bool& out, std::string& error) {
    const auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_boolean()) {
        error = Join(path, key) + ": expected true or false, found " + TypeName(*it);
        return false;
    }
    out = it->get<bool>();
    return true;
}

bool JsonField::Read(const nlohmann::json& obj, std::string_view path, std::string_view key,
                     std::string& out, std::string& error) {
    const auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_string()) {
        error = Join(path, key) + ": expected a string, found " + TypeName(*it);
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool JsonField::Read(const nlohmann::json& obj, std::string_view path, std::string_view key,
                     std::vector<std::int32_t>& out, std::string& error) {
    bool ok = true;
    const auto* arr = Array(obj, path, key, error, ok);
    if (!arr) return ok;
    // Elements are gathered apart so a bad one leaves out as it was: [1, 2.5] under k fails at
    // k[1] without writing the 1. An empty array is valid and empties out.
    std::vector<std::int32_t> values;
    values.reserve(arr->size());
    const auto where = Join(path, key);
    for (std::size_t i = 0; i < arr->size(); ++i) {
        const auto v = AsInt32((*arr)[i]);
        if (!v) {
            error = IntError(Index(where, i), (*arr)[i]);
            return false;
        }
        values.push_back(*v);
    }
    out = std::move(values);
    return true;
}

// A null result alone is ambiguous: ok is true for an absent key and false for a wrong type. The
// pointer refers into obj and is valid only while obj lives unchanged.
const nlohmann::json* JsonField::Array(const nlohmann::json& obj, std::string_view path,
                                       std::string_view key, std::string& error, bool& ok) {
    ok = true;
    const auto it = obj.find(key);
    if (it == obj.end()) return nullptr;
    if (!it->is_array()) {
        error = Join(path, key) + ": expected an array, found " + TypeName(*it);
        ok = false;
        return nullptr;
    }
    return &*it;
}

}  // namespace game

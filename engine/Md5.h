#pragma once
// MD5 digest of a text, as 32 lower-case hexadecimal digits.

#include <string>
#include <string_view>

namespace engine {

class Md5 {
public:
    // The bytes of `text` are taken as they are (UTF-8).
    static std::string Hex(std::string_view text);
};

}  // namespace engine

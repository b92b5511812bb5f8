#include "engine/Md5.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/Log.h"

namespace engine {

namespace {

struct MdFree {
    void operator()(EVP_MD* md) const { EVP_MD_free(md); }
};

// Fetching an algorithm is costly; do it once per process.
const EVP_MD* Algorithm() {
    static const std::unique_ptr<EVP_MD, MdFree> md(EVP_MD_fetch(nullptr, "MD5", nullptr));
    return md.get();
}

}  // namespace

std::string Md5::Hex(std::string_view text) {
    const EVP_MD* md = Algorithm();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (md == nullptr || EVP_Digest(text.data(), text.size(), digest, &length, md, nullptr) != 1) {
        Log::Error("MD5 is not available from OpenSSL");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0x0f]);
    }
    return out;
}

}  // namespace engine

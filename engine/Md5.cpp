#include "engine/Md5.h"

// The one-shot digest of OpenSSL's crypto library. Its provider-based interface (EVP) sets up
// the algorithm providers at first use, which costs more than the rest of a headless start;
// the direct MD5 call needs none of that and gives the same digest.
#define OPENSSL_API_COMPAT 0x10100000L
#include <openssl/md5.h>

namespace engine {

std::string Md5::Hex(std::string_view text) {
    unsigned char digest[MD5_DIGEST_LENGTH];
    MD5(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(2 * MD5_DIGEST_LENGTH, '0');
    for (int i = 0; i < MD5_DIGEST_LENGTH; ++i) {
        out[2 * i] = kHex[digest[i] >> 4];
        out[2 * i + 1] = kHex[digest[i] & 0x0f];
    }
    return out;
}

}  // namespace engine

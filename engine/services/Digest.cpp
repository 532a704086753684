/*
 * Computes the SHA-256 of a byte string through OpenSSL's EVP interface and returns it as 64
 * lowercase hex digits; the unique_ptr frees the context on every return path.
 */
#include <openssl/evp.h>

#include <memory>

#include "engine/services/Services.h"

namespace engine {

std::string sha256Hex(const std::string& bytes) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), md, &len) != 1 || len != 32)
        return {};  // never equal to a real digest, so a check against it fails safely
    static const char* hex = "0123456789abcdef";
    std::string out(64, '0');
    for (unsigned i = 0; i < 32; ++i) {
        // High nibble first: the byte 0xA7 becomes 'a' then '7'.
        out[2 * i] = hex[md[i] >> 4];
        out[2 * i + 1] = hex[md[i] & 15];
    }
    return out;
}

}  // namespace engine

// The Windows tool's keys and signatures with CNG (see tool_crypto.h). CNG has
// no PEM or PKCS#8 of its own, so the private key file is read and written
// here in the one form OpenSSL also writes for a P-256 key: PKCS#8 holding an
// ECPrivateKey with its public point, 138 bytes.
#include <algorithm>
#include <cstring>

#include "base/win_headers.h"
#include <bcrypt.h>

#include "feed/feed_trust_win.h"
#include "tools/tool_crypto.h"

namespace {

constexpr uint8_t kPkcs8Head[] = {0x30, 0x81, 0x87, 0x02, 0x01, 0x00, 0x30, 0x13, 0x06,
                                  0x07, 0x2a, 0x86, 0x48, 0xce, 0x3d, 0x02, 0x01, 0x06,
                                  0x08, 0x2a, 0x86, 0x48, 0xce, 0x3d, 0x03, 0x01, 0x07,
                                  0x04, 0x6d, 0x30, 0x6b, 0x02, 0x01, 0x01, 0x04, 0x20};
constexpr uint8_t kPkcs8Middle[] = {0xa1, 0x44, 0x03, 0x42, 0x00, 0x04};
constexpr std::size_t kPkcs8Size = sizeof kPkcs8Head + 32 + sizeof kPkcs8Middle + 64;
constexpr std::string_view kBegin = "-----BEGIN PRIVATE KEY-----";
constexpr std::string_view kEnd = "-----END PRIVATE KEY-----";

// X, Y and d, as BCRYPT_ECCPRIVATE_BLOB orders them after its header.
struct PrivateBlob {
    BCRYPT_ECCKEY_BLOB header{BCRYPT_ECDSA_PRIVATE_P256_MAGIC, 32};
    uint8_t xyd[96]{};
};

struct Algorithm {
    BCRYPT_ALG_HANDLE handle = nullptr;
    explicit Algorithm(LPCWSTR name) {
        if (BCryptOpenAlgorithmProvider(&handle, name, nullptr, 0) != 0) handle = nullptr;
    }
    ~Algorithm() {
        if (handle) BCryptCloseAlgorithmProvider(handle, 0);
    }
};

std::string privateKeyPem(const PrivateBlob& blob) {
    std::vector<uint8_t> der(std::begin(kPkcs8Head), std::end(kPkcs8Head));
    der.insert(der.end(), blob.xyd + 64, blob.xyd + 96);
    der.insert(der.end(), std::begin(kPkcs8Middle), std::end(kPkcs8Middle));
    der.insert(der.end(), blob.xyd, blob.xyd + 64);
    const std::string base64 = base64Encode(der);
    std::string pem(kBegin);
    pem += '\n';
    for (std::size_t at = 0; at < base64.size(); at += 64) pem += base64.substr(at, 64) + '\n';
    return pem + std::string(kEnd) + '\n';
}

std::optional<PrivateBlob> readPrivateKeyPem(std::string_view pem) {
    const std::size_t begin = pem.find(kBegin), end = pem.find(kEnd);
    if (begin == std::string_view::npos || end == std::string_view::npos || end < begin)
        return std::nullopt;
    std::string base64;
    for (char c : pem.substr(begin + kBegin.size(), end - begin - kBegin.size()))
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t') base64 += c;
    const auto der = base64Decode(base64);
    if (!der || der->size() != kPkcs8Size) return std::nullopt;
    const auto* bytes = reinterpret_cast<const uint8_t*>(der->data());
    const uint8_t* middle = bytes + sizeof kPkcs8Head + 32;
    if (!std::equal(std::begin(kPkcs8Head), std::end(kPkcs8Head), bytes) ||
        !std::equal(std::begin(kPkcs8Middle), std::end(kPkcs8Middle), middle))
        return std::nullopt;
    PrivateBlob blob;
    std::copy(middle + sizeof kPkcs8Middle, middle + sizeof kPkcs8Middle + 64, blob.xyd);
    std::copy(bytes + sizeof kPkcs8Head, bytes + sizeof kPkcs8Head + 32, blob.xyd + 64);
    return blob;
}

std::array<uint8_t, 65> pointOf(const PrivateBlob& blob) {
    std::array<uint8_t, 65> point{};
    point[0] = 4;
    std::copy(blob.xyd, blob.xyd + 64, point.begin() + 1);
    return point;
}

}  // namespace

std::optional<GeneratedKey> generateFeedKey() {
    Algorithm ecdsa(BCRYPT_ECDSA_P256_ALGORITHM);
    BCRYPT_KEY_HANDLE key = nullptr;
    if (!ecdsa.handle || BCryptGenerateKeyPair(ecdsa.handle, &key, 256, 0) != 0)
        return std::nullopt;
    PrivateBlob blob;
    ULONG size = 0;
    const bool ok = BCryptFinalizeKeyPair(key, 0) == 0 &&
                    BCryptExportKey(key, nullptr, BCRYPT_ECCPRIVATE_BLOB,
                                    reinterpret_cast<PUCHAR>(&blob), sizeof blob, &size, 0) == 0 &&
                    size == sizeof blob;
    BCryptDestroyKey(key);
    if (!ok) return std::nullopt;
    return GeneratedKey{privateKeyPem(blob), pointOf(blob)};
}

std::optional<Signature> signWithPrivateKey(std::string_view privatePem, std::string_view message) {
    auto blob = readPrivateKeyPem(privatePem);
    Algorithm ecdsa(BCRYPT_ECDSA_P256_ALGORITHM);
    auto digest = sha256WithCng(message);
    if (!blob || !ecdsa.handle || !digest) return std::nullopt;
    BCRYPT_KEY_HANDLE key = nullptr;
    if (BCryptImportKeyPair(ecdsa.handle, nullptr, BCRYPT_ECCPRIVATE_BLOB, &key,
                            reinterpret_cast<PUCHAR>(&*blob), sizeof *blob, 0) != 0)
        return std::nullopt;
    Signature signature;
    signature.publicPoint = pointOf(*blob);
    ULONG size = 0;
    const bool ok = BCryptSignHash(key, nullptr, digest->data(), digest->size(),
                                   signature.bytes.data(), signature.bytes.size(), &size, 0) == 0 &&
                    size == signature.bytes.size();
    BCryptDestroyKey(key);
    if (!ok) return std::nullopt;
    return signature;
}

bool verifyFeedSignature(const FeedKey& key, std::string_view message,
                         const std::array<uint8_t, 64>& signature) {
    return verifyWithCng(key, message, signature);
}

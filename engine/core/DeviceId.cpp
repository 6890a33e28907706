/*
 * Turns a machine id and a salt into a fixed-length hex identifier. Compute takes the first
 * machine id file that yields text, otherwise the id FallbackId keeps in a private file, and uses
 * it as the HMAC key over the salt. SHA-256 and HMAC are implemented here, on top of a small block
 * hasher that is fed with Update and ended once with Final. Failures to store a generated id are
 * logged and end in an id for this run, so a caller gets an identifier either way. Get caches the
 * default result for the process.
 */
#include "engine/core/DeviceId.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

// --- SHA-256 (FIPS 180-4) ---------------------------------------------------------------

class Sha256 {
 public:
  using Digest = std::array<std::uint8_t, 32>;

  // Bytes gather in block_ and are compressed as soon as 64 are there, so fill_ is below 64
  // between calls and a message may arrive in pieces of any size.
  void Update(std::string_view data) {
    for (char ch : data) {
      block_[fill_++] = static_cast<std::uint8_t>(ch);
      if (fill_ == 64) {
        Compress();
        fill_ = 0;
      }
    }
    // The length is counted in bits, because that is what the padding in Final stores.
    bits_ += static_cast<std::uint64_t>(data.size()) * 8;
  }

  // Pads the message, compresses the rest and writes the state out big-endian. The padding goes
  // through the same state, so the object cannot be updated or finished again afterwards.
  Digest Final() {
    const std::uint64_t bits = bits_;
    block_[fill_++] = 0x80;
    // The last 8 bytes of the final block hold the length. A 55-byte tail plus 0x80 fills 56 and
    // still fits; a 56-byte tail fills 57, so this block is zero-filled and the length goes into
    // another one.
    if (fill_ > 56) {
      while (fill_ < 64) block_[fill_++] = 0;
      Compress();
      fill_ = 0;
    }
    while (fill_ < 56) block_[fill_++] = 0;
    // Most significant byte first: a 3-byte message has 24 bits, so the block ends in seven zero
    // bytes and 0x18.
    for (int i = 7; i >= 0; --i) block_[fill_++] = static_cast<std::uint8_t>(bits >> (8 * i));
    Compress();
    Digest out;
    for (int i = 0; i < 8; ++i) {
      for (int b = 0; b < 4; ++b) out[4 * i + b] = static_cast<std::uint8_t>(h_[i] >> (24 - 8 * b));
    }
    return out;
  }

 private:
  // n must stay within 1 to 31, since a shift by 32 is undefined; the callers pass constants in
  // that range.
  static std::uint32_t Rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

  // Mixes one full block_ into h_. All sums rely on unsigned 32-bit wraparound, which the
  // algorithm requires.
  void Compress() {
    static constexpr std::uint32_t k[64] = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4,
        0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe,
        0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f,
        0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7,
        0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc,
        0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b,
        0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116,
        0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
        0xc67178f2};
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i) {
      // Words are assembled by shifts, not copied from memory, so the result is the same on any
      // host byte order.
      w[i] = (static_cast<std::uint32_t>(block_[4 * i]) << 24) |
             (static_cast<std::uint32_t>(block_[4 * i + 1]) << 16) |
             (static_cast<std::uint32_t>(block_[4 * i + 2]) << 8) | block_[4 * i + 3];
    }
    for (int i = 16; i < 64; ++i) {
      const std::uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const std::uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3];
    std::uint32_t e = h_[4], f = h_[5], g = h_[6], h = h_[7];
    for (int i = 0; i < 64; ++i) {
      const std::uint32_t s1 = Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25);
      const std::uint32_t ch = (e & f) ^ (~e & g);
      const std::uint32_t t1 = h + s1 + ch + k[i] + w[i];
      const std::uint32_t s0 = Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22);
      const std::uint32_t maj = (a & b) ^ (a & c) ^ (b & c);
      const std::uint32_t t2 = s0 + maj;
      h = g;
      g = f;
      f = e;
      e = d + t1;
      d = c;
      c = b;
      b = a;
      a = t1 + t2;
    }
    // The old state is added to the round result, not replaced by it, which chains each block to
    // those before it.
    h_[0] += a;
    h_[1] += b;
    h_[2] += c;
    h_[3] += d;
    h_[4] += e;
    h_[5] += f;
    h_[6] += g;
    h_[7] += h;
  }

  std::uint32_t h_[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::uint8_t block_[64] = {};
  std::size_t fill_ = 0;
  std::uint64_t bits_ = 0;
};

// Two digits per byte, high half first: 0xAF becomes "af", and 32 bytes fill the 64 characters.
std::string Hex(const Sha256::Digest& d) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out(64, '0');
  for (std::size_t i = 0; i < d.size(); ++i) {
    out[2 * i] = digits[d[i] >> 4];
    out[2 * i + 1] = digits[d[i] & 0xF];
  }
  return out;
}

// A view into the digest, not a copy: the digest must outlive its use.
std::string_view AsText(const Sha256::Digest& d) {
  return {reinterpret_cast<const char*>(d.data()), d.size()};
}

// HMAC works on a key of exactly one 64-byte block: a longer key is replaced by its 32-byte hash,
// a shorter one keeps the zeros that block starts with. The key block, masked in two different
// ways, then prefixes an inner hash over the message and an outer hash over the inner digest.
Sha256::Digest Hmac(std::string_view key, std::string_view message) {
  std::array<std::uint8_t, 64> block{};
  if (key.size() > block.size()) {
    Sha256 h;
    h.Update(key);
    const Sha256::Digest d = h.Final();
    std::copy(d.begin(), d.end(), block.begin());
  } else {
    std::copy(key.begin(), key.end(), block.begin());
  }
  std::string inner(64, '\0');
  std::string outer(64, '\0');
  for (std::size_t i = 0; i < block.size(); ++i) {
    inner[i] = static_cast<char>(block[i] ^ 0x36);
    outer[i] = static_cast<char>(block[i] ^ 0x5c);
  }
  Sha256 hi;
  hi.Update(inner);
  hi.Update(message);
  const Sha256::Digest innerDigest = hi.Final();
  Sha256 ho;
  ho.Update(outer);
  ho.Update(AsText(innerDigest));
  return ho.Final();
}

// --- Machine id sources ---------------------------------------------------------------------

// The id in a file's text: surrounding whitespace dropped; none when empty.
std::optional<std::string> TrimmedId(std::string id) {
  const auto first = id.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::nullopt;
  // For " ab\n" first is 1 and the last kept index is 2, so the length is 2 - 1 + 1 = 2.
  id = id.substr(first, id.find_last_not_of(" \t\r\n") - first + 1);
  // systemd writes this placeholder while the real id is not settled yet.
  if (id == "uninitialized") return std::nullopt;
  return id;
}

// An unreadable file and a blank one both give none, so the caller simply tries its next source.
std::optional<std::string> ReadId(const std::filesystem::path& file) {
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return TrimmedId(text.str());
}

// Eight draws of 32 bits give four digits each, from the low 16 bits: 32 digits in all.
std::string GenerateId() {
  std::random_device device;
  std::string id;
  static constexpr char digits[] = "0123456789abcdef";
  for (int i = 0; i < 8; ++i) {
    const std::uint32_t v = device();
    for (int n = 0; n < 4; ++n) id.push_back(digits[(v >> (4 * n)) & 0xF]);
  }
  return id;
}

// The generated id's file, opened for reading and writing, created 0600 if
// missing. Never through a symbolic link (O_NOFOLLOW), so the id cannot be
// written into a file someone pointed the link at; only a regular file (a pipe
// would block); and an existing file readable by others is tightened to 0600
// before anything is read from it. -1, with `why`, when the file is refused.
int OpenFallbackFile(const std::filesystem::path& file, std::string& why) {
  // O_NONBLOCK keeps the open itself from waiting on a pipe, before the file type can be checked.
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, S_IRUSR | S_IWUSR);
  // A file the player made read-only still gives its id.
  if (fd < 0 && errno == EACCES) fd = ::open(file.c_str(), O_RDONLY | kFlags);
  if (fd < 0) {
    // With O_NOFOLLOW, a link as the last path component makes open fail with ELOOP.
    why = errno == ELOOP ? "is a symbolic link, which is not followed" : "cannot be opened";
    return -1;
  }
  struct stat st {};
  // The checks go through the descriptor, not the path, so they concern the very file that will be
  // read even if the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "is not a regular file";
  } else if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
    why = "is readable by others and cannot be made private";
  } else {
    return fd;
  }
  ::close(fd);
  return -1;
}

// Whatever the open file holds, a few hundred bytes at most (an id is 32).
std::string ReadAll(int fd) {
  std::string text(512, '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    // A read may return less than asked, so the loop goes on until end of file, an error or a full
    // buffer; a signal only repeats the call.
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  text.resize(got);
  return text;
}

bool WriteId(int fd, const std::string& id) {
  const std::string line = id + '\n';
  // ReadAll has moved the offset, so the file is emptied and rewound before writing. On a
  // descriptor opened read-only the truncation fails and the caller gets false.
  if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) return false;
  std::size_t put = 0;
  while (put < line.size()) {
    const ssize_t n = ::write(fd, line.data() + put, line.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    put += static_cast<std::size_t>(n);
  }
  // Success is reported only once the data has been flushed to the device.
  return ::fsync(fd) == 0;
}

// Returns the stored id, or generates one and tries to store it for the next run.
std::string FallbackId(const std::filesystem::path& file) {
  if (file.empty()) {
    Log::Warning("device id: no place to keep a generated id; it lasts for this run only");
    return GenerateId();
  }
  std::error_code ec;
  // The error is not looked at: if the directory is missing, the open below fails and reports it.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::string why;
  const int fd = OpenFallbackFile(file, why);
  if (fd < 0) {
    Log::Warning("device id: ", file.generic_string(), " ", why,
                 "; the generated id lasts for this run only");
    return GenerateId();
  }
  // A file that is new, blank or holds the placeholder counts as having no id and is written
  // afresh.
  if (auto stored = TrimmedId(ReadAll(fd))) {
    ::close(fd);
    return *stored;
  }
  std::string id = GenerateId();
  const bool written = WriteId(fd, id);
  // Closed on its own line so that a failed write does not skip it.
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    Log::Warning("device id: cannot write ", file.generic_string(),
                 "; the generated id lasts for this run only");
  }
  return id;
}

}  // namespace

std::string DeviceId::Sha256Hex(std::string_view data) {
  Sha256 h;
  h.Update(data);
  return Hex(h.Final());
}

std::string DeviceId::HmacSha256Hex(std::string_view key, std::string_view message) {
  return Hex(Hmac(key, message));
}

// With neither variable usable, fallbackFile stays empty and FallbackId makes an id without
// storing it.
DeviceId::Sources DeviceId::DefaultSources() {
  Sources s;
  s.machineIdFiles = {"/etc/machine-id", "/var/lib/dbus/machine-id"};
  const char* state = std::getenv("XDG_STATE_HOME");
  const char* home = std::getenv("HOME");
  // A relative XDG_STATE_HOME is invalid by the XDG rules and is ignored.
  if (state != nullptr && state[0] == '/') {
    s.fallbackFile = std::filesystem::path(state) / "deepvein" / "device-id";
  } else if (home != nullptr && home[0] != '\0') {
    s.fallbackFile = std::filesystem::path(home) / ".local" / "state" / "deepvein" / "device-id";
  }
  return s;
}

std::string DeviceId::Compute(const Sources& sources, std::string_view salt) {
  std::optional<std::string> machine;
  for (const auto& file : sources.machineIdFiles) {
    // Assigns and tests at once: the first file with an id ends the search.
    if ((machine = ReadId(file))) break;
  }
  const std::string key = machine ? *machine : FallbackId(sources.fallbackFile);
  // Keyed by the machine id, so the result reveals nothing of it and two apps
  // (two salts) cannot link their identifiers.
  return Hex(Hmac(key, salt));
}

const std::string& DeviceId::Get() {
  // A function-local static is initialised once, even when several threads arrive together.
  static const std::string id = Compute(DefaultSources(), kDefaultSalt);
  return id;
}

}  // namespace engine

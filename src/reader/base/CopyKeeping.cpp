#include "reader/base/CopyKeeping.h"

#include <array>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace PelmorOrvia {
namespace {

// Which characters stay: every one but the carriage return, and without the space too.
using KeepTable = std::array<std::uint8_t, 256>;
constexpr KeepTable MakeKeepTable(bool keepSpaces) {
    KeepTable table{};
    for (std::size_t c = 0; c < table.size(); ++c) {
        table[c] = c == '\r' || (c == ' ' && !keepSpaces) ? 0 : 1;
    }
    return table;
}
constexpr KeepTable kKeepAll = MakeKeepTable(true);
constexpr KeepTable kKeepWithoutSpaces = MakeKeepTable(false);

// Every character is written; the position moves on by its table entry. No branch per
// character: data lines mix blanks and digits without a pattern.
std::size_t CopyKeepingScalar(char* out, const char* text, std::size_t count, bool dropSpaces) {
    const std::uint8_t* keep = dropSpaces ? kKeepWithoutSpaces.data() : kKeepAll.data();
    char* const start = out;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[i];
        *out = c;
        out += keep[static_cast<unsigned char>(c)];
    }
    return static_cast<std::size_t>(out - start);
}

#if defined(__x86_64__)

// For each 8-bit mask of characters to keep: the byte shuffle that packs them to the front, and
// their count.
struct PackTable {
    std::uint8_t shuffle[256][8];
    std::uint8_t count[256];
};

constexpr PackTable MakePackTable() {
    PackTable table{};
    for (int mask = 0; mask < 256; ++mask) {
        int n = 0;
        for (int bit = 0; bit < 8; ++bit) {
            if ((mask >> bit) & 1) {
                table.shuffle[mask][n++] = static_cast<std::uint8_t>(bit);
            }
        }
        table.count[mask] = static_cast<std::uint8_t>(n);
        for (int rest = n; rest < 8; ++rest) {
            table.shuffle[mask][rest] = 0x80;  // a zero byte, overwritten by the next store
        }
    }
    return table;
}
alignas(64) constexpr PackTable kPack = MakePackTable();

__attribute__((target("ssse3"))) std::size_t CopyKeepingSsse3(char* out, const char* text,
                                                              std::size_t count, bool dropSpaces) {
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i other = _mm_set1_epi8(dropSpaces ? ' ' : '\r');
    char* const start = out;
    std::size_t i = 0;
    // Each block writes 16 bytes at most, never past out + i + 16 <= out + count.
    for (; i + 16 <= count; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const __m128i dropped = _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, other));
        const unsigned keep = ~static_cast<unsigned>(_mm_movemask_epi8(dropped)) & 0xFFFFu;
        const unsigned low = keep & 0xFFu;
        const unsigned high = keep >> 8;
        const __m128i lowShuffle =
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kPack.shuffle[low]));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(v, lowShuffle));
        out += kPack.count[low];
        const __m128i highShuffle =
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kPack.shuffle[high]));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out),
                         _mm_shuffle_epi8(_mm_srli_si128(v, 8), highShuffle));
        out += kPack.count[high];
    }
    out += CopyKeepingScalar(out, text + i, count - i, dropSpaces);
    return static_cast<std::size_t>(out - start);
}

const bool kHasSsse3 = __builtin_cpu_supports("ssse3");

#endif

}  // namespace

std::size_t CopyKeeping(char* out, const char* text, std::size_t count, bool dropSpaces) {
#if defined(__x86_64__)
    if (kHasSsse3) {
        return CopyKeepingSsse3(out, text, count, dropSpaces);
    }
#endif
    return CopyKeepingScalar(out, text, count, dropSpaces);
}

}  // namespace PelmorOrvia

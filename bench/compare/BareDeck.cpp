// The floor the reader and writer comparisons are measured against: the least work that reads a
// deck's nodes and elements or writes a mesh, with nothing of the module in it.
//
//   bare-deck parse DECK       streams the deck through a fixed buffer and reads the *NODE,
//                              *ELEMENT, *NSET and *ELSET data lines into arrays reserved up
//                              front (ids, coordinates, connectivity, set members: a set line's
//                              numbers as they stand, a GENERATE line's three included); prints
//                              the counts
//   bare-deck write FRAME KIND N OUT
//                              writes the exporter's deck of the box sample KIND:N (box-tet or
//                              box-hex) byte for byte: FRAME is that deck with its node and
//                              element data lines replaced by the lines "@NODES" and "@ELEMENTS"
//                              (bench/compare-readers.sh makes it); the mesh lines are formatted
//                              here, as the exporter formats them, with to_chars; prints
//                              "work cpu <seconds>", the write's own CPU time
//
// Built with the benchmarks (bench/CMakeLists.txt); bench/compare-readers.sh runs it from a
// release build.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool StartsWithKeyword(const char* line, const char* end, const char* keyword) {
    const std::size_t length = std::strlen(keyword);
    if (static_cast<std::size_t>(end - line) < length) {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        char c = line[i];
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (c != keyword[i]) {
            return false;
        }
    }
    const char next = line + length < end ? line[length] : '\n';
    return next == ',' || next == ' ' || next == '\n' || next == '\r';
}

const char* SkipSeparators(const char* p, const char* end) {
    while (p < end && (*p == ' ' || *p == ',' || *p == '\t' || *p == '\r')) {
        ++p;
    }
    return p;
}

// The deck's lines, one at a time, through a buffer of fixed size: a line is handed over whole
// (without its line end), wherever the buffer's reads cut it.
class LineStream {
  public:
    explicit LineStream(std::FILE* file) : file_(file), buffer_(1 << 20) {}
    bool Next(const char*& line, const char*& end) {
        for (;;) {
            const char* newline = static_cast<const char*>(
                std::memchr(buffer_.data() + begin_, '\n', used_ - begin_));
            if (newline != nullptr) {
                line = buffer_.data() + begin_;
                end = newline;
                begin_ = static_cast<std::size_t>(newline - buffer_.data()) + 1;
                return true;
            }
            if (eof_) {
                if (begin_ == used_) {
                    return false;
                }
                line = buffer_.data() + begin_;
                end = buffer_.data() + used_;
                begin_ = used_;
                return true;
            }
            std::memmove(buffer_.data(), buffer_.data() + begin_, used_ - begin_);
            used_ -= begin_;
            begin_ = 0;
            if (used_ == buffer_.size()) {
                buffer_.resize(buffer_.size() * 2);  // a line longer than the buffer
            }
            const std::size_t got =
                std::fread(buffer_.data() + used_, 1, buffer_.size() - used_, file_);
            used_ += got;
            eof_ = got == 0;
        }
    }

  private:
    std::FILE* file_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t used_ = 0;
    bool eof_ = false;
};

int Parse(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        std::fprintf(stderr, "bare-deck: cannot read %s\n", path);
        return 1;
    }
    // Room for as many records as the file could hold (a node line is at least 16 bytes, an
    // element line at least 12, a node id of an element at least 2), reserved once: pages that
    // are never written are never touched, so the reserve costs no memory it does not use.
    std::fseek(file, 0, SEEK_END);
    const std::size_t size = static_cast<std::size_t>(std::max(0L, std::ftell(file)));
    std::fseek(file, 0, SEEK_SET);
    enum class Block { kNone, kNodes, kElements, kSet } block = Block::kNone;
    std::vector<int> nodeIds;
    std::vector<double> coordinates;
    std::vector<int> elementIds;
    std::vector<std::size_t> elementEnds;
    std::vector<int> connectivity;
    nodeIds.reserve(size / 16 + 1);
    coordinates.reserve(3 * (size / 16 + 1));
    elementIds.reserve(size / 12 + 1);
    elementEnds.reserve(size / 12 + 1);
    connectivity.reserve(size / 2 + 1);
    std::vector<int> setMembers;  // a member id of a set line is at least 2 bytes
    setMembers.reserve(size / 2 + 1);
    std::size_t sets = 0;
    bool continued = false;
    LineStream lines(file);
    const char* p = nullptr;
    const char* lineEnd = nullptr;
    while (lines.Next(p, lineEnd)) {
        if (p < lineEnd && *p == '*') {
            continued = false;
            block =
                StartsWithKeyword(p, lineEnd, "*NODE")      ? Block::kNodes
                : StartsWithKeyword(p, lineEnd, "*ELEMENT") ? Block::kElements
                : StartsWithKeyword(p, lineEnd, "*NSET") || StartsWithKeyword(p, lineEnd, "*ELSET")
                    ? Block::kSet
                    : Block::kNone;
            sets += block == Block::kSet ? 1 : 0;
        } else if (block == Block::kNodes) {
            const char* q = SkipSeparators(p, lineEnd);
            int id = 0;
            q = std::from_chars(q, lineEnd, id).ptr;
            nodeIds.push_back(id);
            for (int k = 0; k < 3; ++k) {
                double value = 0.0;
                q = SkipSeparators(q, lineEnd);
                q = std::from_chars(q, lineEnd, value).ptr;
                coordinates.push_back(value);
            }
        } else if (block == Block::kElements) {
            const char* q = SkipSeparators(p, lineEnd);
            if (!continued && q < lineEnd) {
                int id = 0;
                q = std::from_chars(q, lineEnd, id).ptr;
                elementIds.push_back(id);
                elementEnds.push_back(connectivity.size());
            }
            const char* last = lineEnd;
            while (last > q && (last[-1] == ' ' || last[-1] == '\r')) {
                --last;
            }
            continued = last > q && last[-1] == ',';
            for (q = SkipSeparators(q, lineEnd); q < lineEnd; q = SkipSeparators(q, lineEnd)) {
                int node = 0;
                const auto parsed = std::from_chars(q, lineEnd, node);
                if (parsed.ptr == q) {
                    break;
                }
                connectivity.push_back(node);
                q = parsed.ptr;
            }
            if (!elementEnds.empty()) {
                elementEnds.back() = connectivity.size();
            }
        } else if (block == Block::kSet) {
            // Member ids (a set's name among them is passed over, as a reader of numbers would).
            for (const char* q = SkipSeparators(p, lineEnd); q < lineEnd;
                 q = SkipSeparators(q, lineEnd)) {
                int member = 0;
                const auto parsed = std::from_chars(q, lineEnd, member);
                if (parsed.ptr == q) {
                    while (q < lineEnd && *q != ',') {
                        ++q;
                    }
                    continue;
                }
                setMembers.push_back(member);
                q = parsed.ptr;
            }
        }
    }
    std::fclose(file);
    std::printf("nodes %zu elements %zu node ids %zu sets %zu set members %zu\n", nodeIds.size(),
                elementIds.size(), connectivity.size(), sets, setMembers.size());
    return 0;
}

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The buffered writer: numbers go out with to_chars, the buffer to the file when it fills.
class Writer {
  public:
    explicit Writer(std::FILE* file) : file_(file) { buffer_.resize(1 << 20); }
    ~Writer() { Flush(); }
    void Text(const char* text, std::size_t length) {
        Room(length);
        std::memcpy(buffer_.data() + used_, text, length);
        used_ += length;
    }
    void Text(const char* text) { Text(text, std::strlen(text)); }
    // An integer right-aligned in ten columns, as "%10d" writes it.
    void Id(int value) {
        Room(16);
        char digits[16];
        const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        const std::size_t length = static_cast<std::size_t>(end - digits);
        for (std::size_t pad = length; pad < 10; ++pad) {
            buffer_[used_++] = ' ';
        }
        std::memcpy(buffer_.data() + used_, digits, length);
        used_ += length;
    }
    // A real as the exporter writes it: a blank or the sign, then the shortest text that reads
    // back as the same double; a whole number below 1e15 as its digits and a point; 13
    // significant digits where the shortest text, its sign included but not the blank, would
    // pass 20 characters.
    void Real(double value) {
        Room(32);
        char* const begin = buffer_.data() + used_;
        char* const end = begin + 32;
        char* digits = begin;
        if (!std::signbit(value)) {
            *digits++ = ' ';
        }
        char* last = nullptr;
        if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
            if (value == 0.0) {
                if (std::signbit(value)) {
                    *digits++ = '-';
                }
                *digits++ = '0';
                last = digits;
            } else {
                last = std::to_chars(digits, end, static_cast<std::int64_t>(value)).ptr;
            }
            *last++ = '.';
        } else {
            last = std::to_chars(digits, end, value).ptr;
            // The field is the text after the blank: a real of exactly 20 characters is kept.
            if (last - digits > 20) {
                last = std::to_chars(digits, end, value, std::chars_format::scientific, 12).ptr;
            }
            for (char* c = digits; c != last; ++c) {
                if (*c == 'e') {
                    *c = 'E';
                    break;
                }
            }
        }
        used_ += static_cast<std::size_t>(last - begin);
    }

  private:
    void Room(std::size_t wanted) {
        if (used_ + wanted > buffer_.size()) {
            Flush();
        }
    }
    void Flush() {
        std::fwrite(buffer_.data(), 1, used_, file_);
        used_ = 0;
    }
    std::FILE* file_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

// The box samples of the stand-in (host/memhost/samples/UnitBox.cpp): node ids by grid position,
// a brick's corners in C3D8 order, six tetrahedra to a cell.
int BoxNode(int n, int i, int j, int k) {
    return 1 + i + (n + 1) * (j + (n + 1) * k);
}
constexpr int kBrick[1][8] = {{0, 1, 3, 2, 4, 5, 7, 6}};
constexpr int kTets[6][4] = {{0, 1, 3, 7}, {0, 2, 6, 7}, {0, 4, 5, 7},
                             {0, 5, 1, 7}, {0, 3, 2, 7}, {0, 6, 4, 7}};

void WriteNodes(Writer& out, int n) {
    const double step = 1.0 / n;
    for (int k = 0; k <= n; ++k) {
        for (int j = 0; j <= n; ++j) {
            for (int i = 0; i <= n; ++i) {
                out.Id(BoxNode(n, i, j, k));
                out.Text(",", 1);
                out.Real(i * step);
                out.Text(",", 1);
                out.Real(j * step);
                out.Text(",", 1);
                out.Real(k * step);
                out.Text("\n", 1);
            }
        }
    }
}

template <std::size_t kPerCell, std::size_t kWidth>
void WriteElements(Writer& out, int n, const int (&shapes)[kPerCell][kWidth]) {
    int id = 0;
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                for (const auto& shape : shapes) {
                    out.Id(++id);
                    int fields = 1;
                    for (int corner : shape) {
                        // Eight fields to a line; a longer element goes on after ",\n".
                        if (fields % 8 == 0) {
                            out.Text(",\n", 2);
                        } else {
                            out.Text(",", 1);
                        }
                        ++fields;
                        out.Id(BoxNode(n, i + (corner & 1), j + ((corner >> 1) & 1),
                                       k + ((corner >> 2) & 1)));
                    }
                    out.Text("\n", 1);
                }
            }
        }
    }
}

// The frame's lines as they stand, the mesh lines where its markers are.
int WriteBox(const char* framePath, const char* kind, int n, const char* path) {
    const bool tets = std::strcmp(kind, "box-tet") == 0;
    if (n < 1 || (!tets && std::strcmp(kind, "box-hex") != 0)) {
        std::fprintf(stderr, "bare-deck: no box %s:%d\n", kind, n);
        return 64;
    }
    std::FILE* frame = std::fopen(framePath, "rb");
    std::FILE* file = std::fopen(path, "wb");
    if (frame == nullptr || file == nullptr) {
        std::fprintf(stderr, "bare-deck: cannot read %s or write %s\n", framePath, path);
        return 1;
    }
    {
        Writer out(file);
        LineStream lines(frame);
        const char* line = nullptr;
        const char* end = nullptr;
        while (lines.Next(line, end)) {
            const std::string_view text(line, static_cast<std::size_t>(end - line));
            if (text == "@NODES") {
                WriteNodes(out, n);
            } else if (text == "@ELEMENTS") {
                tets ? WriteElements(out, n, kTets) : WriteElements(out, n, kBrick);
            } else {
                out.Text(line, text.size());
                out.Text("\n", 1);
            }
        }
    }
    std::fclose(frame);
    return std::fclose(file) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "parse") == 0) {
        return Parse(argv[2]);
    }
    if (argc == 6 && std::strcmp(argv[1], "write") == 0) {
        const double start = ProcessCpuSeconds();
        const int answer = WriteBox(argv[2], argv[3], std::atoi(argv[4]), argv[5]);
        std::printf("work cpu %.4f\n", ProcessCpuSeconds() - start);
        return answer;
    }
    std::fprintf(stderr, "usage: bare-deck parse DECK | bare-deck write FRAME KIND N OUT\n");
    return 64;
}

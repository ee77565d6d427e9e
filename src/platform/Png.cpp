#include "platform/Png.h"

#include "platform/Adler32.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>
#include <zlib.h>

// The PNG is written here around zlib: a short-lived program saves libpng's loading, its
// filtering byte by byte and its copies. The files are those libpng 1.6 writes with the same
// settings, byte for byte: the same chunks, the same deflate stream and the same IDAT sizes.

namespace {

struct DeflateSettings {
    int Level, WindowBits, MemoryLevel, Strategy;
    bool FilterUp;
};

DeflateSettings SettingsFor(PngCompression compression) {
    if (compression == PngCompression::Fastest) {
        return {1, 15, 8, Z_DEFAULT_STRATEGY, false};
    }
    // Screen pictures are long runs of one colour, row after row much like the one above:
    // one fixed filter and run-length matching find nearly all that a search of every
    // filter and zlib's default matching do, in a third of the time. Run-length matching
    // looks back one byte only: a small window and hash table lose almost nothing, and spare
    // a short-lived program the 200 KB of fresh memory of zlib's default.
    return {Z_DEFAULT_COMPRESSION, 13, 4, Z_RLE, true};
}

// libpng's size of the IDAT chunks, the buffer it compresses into.
constexpr std::size_t IDAT_SIZE = 8192;

void PutBigEndian(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value >> 24);
    at[1] = static_cast<std::uint8_t>(value >> 16);
    at[2] = static_cast<std::uint8_t>(value >> 8);
    at[3] = static_cast<std::uint8_t>(value);
}

bool WriteChunk(std::FILE* file, const char (&type)[5], std::span<const std::uint8_t> data) {
    std::array<std::uint8_t, 8> head{};
    PutBigEndian(head.data(), static_cast<std::uint32_t>(data.size()));
    std::copy(type, type + 4, head.begin() + 4);
    uLong crc = crc32(0, head.data() + 4, 4);
    bool written = std::fwrite(head.data(), 1, head.size(), file) == head.size();
    // An empty chunk has no data to pass on: zlib would take it for a request of the CRC's
    // starting value, and fwrite may not be given none.
    if (!data.empty()) {
        crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
        written = written && std::fwrite(data.data(), 1, data.size(), file) == data.size();
    }
    std::array<std::uint8_t, 4> tail{};
    PutBigEndian(tail.data(), static_cast<std::uint32_t>(crc));
    return written && std::fwrite(tail.data(), 1, tail.size(), file) == tail.size();
}

// As libpng does for a small picture: a window no larger than the data needs, in the stream
// and then in its header, whose check bits follow.
int WindowBitsFor(int windowBits, std::size_t dataSize) {
    if (dataSize <= 16384) {
        unsigned half = 1U << (windowBits - 1);
        while (dataSize + 262 <= half) {
            half >>= 1;
            --windowBits;
        }
    }
    return windowBits;
}

void NarrowHeaderWindow(std::uint8_t* header, std::size_t dataSize) {
    unsigned cmf = header[0];
    if (dataSize > 16384 || (cmf & 0x0f) != 8 || (cmf & 0xf0) > 0x70) {
        return;
    }
    unsigned info = cmf >> 4;
    unsigned half = 1U << (info + 7);
    if (dataSize > half) {
        return;
    }
    do {
        half >>= 1;
        --info;
    } while (info > 0 && dataSize <= half);
    cmf = (cmf & 0x0f) | (info << 4);
    header[0] = static_cast<std::uint8_t>(cmf);
    unsigned flags = header[1] & 0xe0U;
    flags += 0x1f - ((cmf << 8) + flags) % 0x1f;
    header[1] = static_cast<std::uint8_t>(flags);
}

// The zlib stream of the picture's data as IDAT chunks: one whenever libpng's buffer would
// fill, and the rest, even none, when the stream ends.
class IdatChunks {
public:
    IdatChunks(std::FILE* file, std::size_t dataSize) : file_(file), dataSize_(dataSize) {}

    bool Ok() const { return ok_; }

    // Where zlib may write, and how much it wrote.
    std::uint8_t* Free() { return buffer_.data() + used_; }
    std::size_t FreeSize() const { return buffer_.size() - used_; }
    void Wrote(std::size_t count) {
        used_ += count;
        if (used_ == buffer_.size()) {
            Flush();
        }
    }

    void Put(std::span<const std::uint8_t> bytes) {
        for (const std::uint8_t byte : bytes) {
            *Free() = byte;
            Wrote(1);
        }
    }

    void Flush() {
        if (first_) {
            NarrowHeaderWindow(buffer_.data(), dataSize_);
            first_ = false;
        }
        ok_ = ok_ && WriteChunk(file_, "IDAT", {buffer_.data(), used_});
        used_ = 0;
    }

private:
    std::FILE* file_;
    std::size_t dataSize_;
    std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(IDAT_SIZE);
    std::size_t used_ = 0;
    bool first_ = true, ok_ = true;
};

// zlib's two header bytes for these settings, as deflate writes them.
std::array<std::uint8_t, 2> StreamHeader(int windowBits, const DeflateSettings& settings) {
    const int level = settings.Level == Z_DEFAULT_COMPRESSION ? 6 : settings.Level;
    unsigned levelFlags = 3;
    if (settings.Strategy >= Z_HUFFMAN_ONLY || level < 2) {
        levelFlags = 0;
    } else if (level < 6) {
        levelFlags = 1;
    } else if (level == 6) {
        levelFlags = 2;
    }
    unsigned header = (Z_DEFLATED + ((static_cast<unsigned>(windowBits) - 8) << 4)) << 8;
    header |= levelFlags << 6;
    header += 31 - header % 31;
    return {static_cast<std::uint8_t>(header >> 8), static_cast<std::uint8_t>(header)};
}

// Deflates what next_in holds into the chunks; false on a zlib error.
bool Deflate(z_stream& stream, IdatChunks& chunks, int flush) {
    int status = Z_OK;
    do {
        stream.next_out = chunks.Free();
        stream.avail_out = static_cast<uInt>(chunks.FreeSize());
        status = deflate(&stream, flush);
        if (status != Z_OK && status != Z_STREAM_END) {
            return false;
        }
        chunks.Wrote(chunks.FreeSize() - stream.avail_out);
    } while (flush == Z_FINISH ? status != Z_STREAM_END : stream.avail_in > 0);
    return true;
}

// The rows that rowAt(y) gives, each rowBytes long, filtered and deflated a row at a time as
// libpng does it. zlib writes a bare deflate stream; its header and checksum are put around
// it here, the checksum taken more cheaply than zlib takes it.
template <typename RowAt>
bool WriteImageData(std::FILE* file, std::size_t rowBytes, int height,
                    const DeflateSettings& settings, RowAt rowAt) {
    const std::size_t dataSize = (rowBytes + 1) * static_cast<std::size_t>(height);
    const int windowBits = WindowBitsFor(settings.WindowBits, dataSize);
    z_stream stream{};
    if (deflateInit2(&stream, settings.Level, Z_DEFLATED, -windowBits, settings.MemoryLevel,
                     settings.Strategy) != Z_OK) {
        return false;
    }
    IdatChunks chunks(file, dataSize);
    chunks.Put(StreamHeader(windowBits, settings));
    Adler32 checksum;
    // A picture of one row has no row above it to filter against.
    const bool filterUp = settings.FilterUp && height > 1;
    std::vector<std::uint8_t> filtered(rowBytes + 1);
    filtered[0] = filterUp ? 2 : 0;
    // The row above as it was: rowAt may give every row in the same buffer.
    std::vector<std::uint8_t> above(filterUp ? rowBytes : 0);
    bool ok = true;
    for (int y = 0; y < height && ok; ++y) {
        const std::uint8_t* row = rowAt(y);
        if (filterUp) {
            for (std::size_t i = 0; i < rowBytes; ++i) {
                filtered[i + 1] = static_cast<std::uint8_t>(row[i] - above[i]);
            }
            std::copy_n(row, rowBytes, above.begin());
        } else {
            std::copy_n(row, rowBytes, filtered.begin() + 1);
        }
        checksum.Add(filtered.data(), filtered.size());
        stream.next_in = filtered.data();
        stream.avail_in = static_cast<uInt>(filtered.size());
        ok = Deflate(stream, chunks, Z_NO_FLUSH);
    }
    ok = ok && Deflate(stream, chunks, Z_FINISH);
    deflateEnd(&stream);
    std::array<std::uint8_t, 4> trailer{};
    PutBigEndian(trailer.data(), checksum.Value());
    chunks.Put(trailer);
    chunks.Flush();
    return ok && chunks.Ok();
}

enum ColourType : std::uint8_t { PALETTE = 3, RGB = 2, RGB_ALPHA = 6 };

// Signature, header and, for an indexed picture, its palette.
bool WriteHead(std::FILE* file, int width, int height, int depth, ColourType colourType,
               std::span<const Rgb> palette) {
    static constexpr std::array<std::uint8_t, 8> SIGNATURE{0x89, 'P',  'N',  'G',
                                                           '\r', '\n', 0x1a, '\n'};
    std::array<std::uint8_t, 13> header{};
    PutBigEndian(header.data(), static_cast<std::uint32_t>(width));
    PutBigEndian(header.data() + 4, static_cast<std::uint32_t>(height));
    header[8] = static_cast<std::uint8_t>(depth);
    header[9] = colourType;
    if (std::fwrite(SIGNATURE.data(), 1, SIGNATURE.size(), file) != SIGNATURE.size() ||
        !WriteChunk(file, "IHDR", header)) {
        return false;
    }
    if (colourType != PALETTE) {
        return true;
    }
    std::vector<std::uint8_t> colours;
    for (const Rgb& c : palette) {
        colours.insert(colours.end(), {c.R, c.G, c.B});
    }
    return WriteChunk(file, "PLTE", colours);
}

bool WriteEnd(std::FILE* file) {
    return WriteChunk(file, "IEND", {}) && std::fflush(file) == 0;
}

std::uint8_t HighestIndex(std::span<const std::uint8_t> pixels) {
    std::uint8_t highest = 0;
    for (const std::uint8_t pixel : pixels) {
        highest = std::max(highest, pixel);
    }
    return highest;
}

// The fewest bits a pixel that hold every colour index: a 16-colour screen packs two pixels to
// a byte, which halves what zlib has to go through.
int IndexBitDepth(std::size_t colours) {
    int depth = 1;
    while ((std::size_t{1} << depth) < colours) {
        depth *= 2;
    }
    return depth;
}

// Packs one row of byte-sized indices at Depth bits each, the leftmost pixel in the high bits.
template <int Depth> void PackRow(const std::uint8_t* pixels, int width, std::uint8_t* out) {
    constexpr int PER_BYTE = 8 / Depth;
    auto pack = [&](int x, int count) {
        unsigned byte = 0;
        for (int i = 0; i < PER_BYTE; ++i) {
            byte = (byte << Depth) | (i < count ? pixels[x + i] : 0U);
        }
        return static_cast<std::uint8_t>(byte);
    };
    int x = 0;
    for (; x + PER_BYTE <= width; x += PER_BYTE) {
        *out++ = pack(x, PER_BYTE);
    }
    if (x < width) {
        *out = pack(x, width - x);
    }
}

void PackRow(const std::uint8_t* pixels, int width, int depth, std::uint8_t* out) {
    switch (depth) {
    case 1:
        return PackRow<1>(pixels, width, out);
    case 2:
        return PackRow<2>(pixels, width, out);
    default:
        return PackRow<4>(pixels, width, out);
    }
}

} // namespace

bool WriteIndexedPng(std::FILE* file, int width, int height, std::span<const std::uint8_t> pixels,
                     std::span<const Rgb> palette) {
    const std::size_t size = static_cast<std::size_t>(width) * height;
    // A PNG cannot hold an index beyond its palette.
    if (pixels.size() < size || palette.empty() || palette.size() > 256 ||
        HighestIndex(pixels.first(size)) >= palette.size()) {
        return false;
    }
    const int depth = IndexBitDepth(palette.size());
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * depth + 7) / 8;
    std::vector<std::uint8_t> packed(rowBytes);
    auto rowAt = [&](int y) {
        const std::uint8_t* row = pixels.data() + static_cast<std::size_t>(y) * width;
        if (depth == 8) {
            return row;
        }
        PackRow(row, width, depth, packed.data());
        return static_cast<const std::uint8_t*>(packed.data());
    };
    return WriteHead(file, width, height, depth, PALETTE, palette) &&
           WriteImageData(file, rowBytes, height, SettingsFor(PngCompression::ScreenRuns), rowAt) &&
           WriteEnd(file);
}

bool WriteRgbPng(std::FILE* file, int width, int height, std::span<const Rgb> pixels) {
    static_assert(sizeof(Rgb) == 3);
    if (pixels.size() < static_cast<std::size_t>(width) * height) {
        return false;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(pixels.data());
    return WriteTrueColourPng(
        file,
        {width, height, PngRowLayout::Rgb,
         [&](int y) { return data + static_cast<std::size_t>(y) * width * 3; }},
        PngCompression::ScreenRuns);
}

bool WriteTrueColourPng(std::FILE* file, const PngRows& rows, PngCompression compression) {
    const bool alpha = rows.Layout == PngRowLayout::Rgba;
    const std::size_t channels = alpha ? 4 : 3;
    const std::size_t rowBytes = static_cast<std::size_t>(rows.Width) * channels;
    // xRGB words become RGB triples.
    std::vector<std::uint8_t> triples(rows.Layout == PngRowLayout::NativeXrgb ? rowBytes : 0);
    auto rowAt = [&](int y) {
        const std::uint8_t* row = rows.RowAt(y);
        if (rows.Layout != PngRowLayout::NativeXrgb) {
            return row;
        }
        for (int x = 0; x < rows.Width; ++x) {
            std::uint32_t word;
            std::copy_n(row + 4 * static_cast<std::size_t>(x), 4,
                        reinterpret_cast<std::uint8_t*>(&word));
            std::uint8_t* to = triples.data() + 3 * static_cast<std::size_t>(x);
            to[0] = static_cast<std::uint8_t>(word >> 16);
            to[1] = static_cast<std::uint8_t>(word >> 8);
            to[2] = static_cast<std::uint8_t>(word);
        }
        return static_cast<const std::uint8_t*>(triples.data());
    };
    return WriteHead(file, rows.Width, rows.Height, 8, alpha ? RGB_ALPHA : RGB, {}) &&
           WriteImageData(file, rowBytes, rows.Height, SettingsFor(compression), rowAt) &&
           WriteEnd(file);
}

#include "platform/render/AtlasPage.h"

#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "platform/core/Log.h"

namespace Tolva::Platform {
namespace {

/// Small enough to stay in the processor's cache. Fresh memory for a whole page would cost more in page
/// faults than the unpacking itself.
constexpr size_t BandBytes = size_t{256} << 10;

} // namespace

/// Unpacks a page's file from the top, a band of rows at a time.
class AtlasPage::Reader {
public:
    explicit Reader(const std::filesystem::path& file) : _path(file), _file(file, std::ios::binary) {}

    /// The next `count` bytes; zeros from where the file is damaged.
    std::span<const std::uint8_t> Read(size_t count) {
        _band.resize(count);
        ZSTD_outBuffer output{_band.data(), count, 0};
        while (!_isDamaged && output.pos < count) {
            _isDamaged = !Unpack(output);
            if (_isDamaged) Log::Error("The atlas page {0} is damaged", _path.string());
        }
        if (_isDamaged) std::ranges::fill(_band, 0);
        return _band;
    }

    int nextRow = 0;

private:
    /// False when it gets no further.
    bool Unpack(ZSTD_outBuffer& output) {
        if (_input.pos == _input.size) {
            _file.read(_packed.data(), std::ssize(_packed));
            _input = {_packed.data(), static_cast<size_t>(_file.gcount()), 0};
        }
        const size_t progress = _input.pos + output.pos;
        return !ZSTD_isError(ZSTD_decompressStream(_stream.get(), &output, &_input)) &&
               _input.pos + output.pos > progress;
    }

    std::filesystem::path _path;
    std::ifstream _file;
    std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> _stream{ZSTD_createDStream(),
                                                                       ZSTD_freeDStream};
    std::vector<char> _packed = std::vector<char>(ZSTD_DStreamInSize());
    ZSTD_inBuffer _input{};
    std::vector<std::uint8_t> _band;
    bool _isDamaged = false;
};

AtlasPage::AtlasPage(std::filesystem::path file, Vec2Int size, bool isResident)
    : _file(std::move(file)), _size(size), _isResident(isResident) {}

AtlasPage::~AtlasPage() = default;

void AtlasPage::LoadBand(Display& display) {
    if (!_texture) {
        _texture = display.CreateTexture(_size, TextureUse::Atlas);
        _reader = std::make_unique<Reader>(_file);
    }
    const size_t rowBytes = static_cast<size_t>(_size.x) * Texture::BytesPerPixel;
    const int rows = std::min(static_cast<int>(BandBytes / rowBytes), _size.y - _reader->nextRow);
    _texture->Write({0, _reader->nextRow, _size.x, rows}, _reader->Read(rows * rowBytes));
    _reader->nextRow += rows;
    if (_reader->nextRow == _size.y) _reader.reset();
}

void AtlasPage::Unload() {
    _reader.reset();
    _texture.reset();
}

} // namespace Tolva::Platform

// Comparing a frame's draw lists with the previous frame's.
#include "platform/draw_data_snapshot.h"

#include <cstring>

namespace dravelo {
namespace {

// Copies `count` objects as raw bytes. The later comparison is byte-wise, so values that are equal
// but differ in bits, such as 0.0 and -0.0, count as a change.
template <class T> void append(std::vector<char>& out, const T* data, std::size_t count) {
    const auto* bytes = reinterpret_cast<const char*>(data);
    out.insert(out.end(), bytes, bytes + count * sizeof(T));
}

void append_command(std::vector<char>& out, const ImDrawCmd& command) {
    // Only the fields that decide what is drawn; callbacks never occur here.
    append(out, &command.ClipRect, 1);
    append(out, &command.TextureId, 1);
    append(out, &command.VtxOffset, 1);
    append(out, &command.IdxOffset, 1);
    append(out, &command.ElemCount, 1);
}

} // namespace

bool same_as_last_frame(DrawDataSnapshot& snapshot, const ImDrawData& data) {
    std::vector<char>& now = snapshot.scratch;
    now.clear();
    append(now, &data.DisplayPos, 1);
    append(now, &data.DisplaySize, 1);
    append(now, &data.FramebufferScale, 1);
    for (int i = 0; i < data.CmdListsCount; ++i) {
        const ImDrawList& list = *data.CmdLists[i];
        append(now, list.VtxBuffer.Data, static_cast<std::size_t>(list.VtxBuffer.Size));
        append(now, list.IdxBuffer.Data, static_cast<std::size_t>(list.IdxBuffer.Size));
        for (const ImDrawCmd& command : list.CmdBuffer)
            append_command(now, command);
        // Marks where each list ends, so the same bytes split differently between lists do not
        // compare equal.
        const int separator = -1;
        append(now, &separator, 1);
    }
    // On the first call valid is false, so the frame is reported as different.
    const bool same = snapshot.valid && now.size() == snapshot.bytes.size() &&
                      std::memcmp(now.data(), snapshot.bytes.data(), now.size()) == 0;
    // The old bytes become the next call's scratch, so both buffers keep their capacity and steady
    // frames allocate nothing.
    std::swap(snapshot.bytes, snapshot.scratch);
    snapshot.valid = true;
    return same;
}

} // namespace dravelo

// The editor's memory lives in the toolkit's context, so it is neither a global nor
// shared between contexts: a shutdown hook holds it and frees it with the context,
// and the hook's owner id finds it again.
#include "ui/text_editor_memory.h"

#include <memory>

#include <imgui_internal.h>

namespace dravelo {
namespace {

constexpr ImGuiID memory_owner = 0x4E6F7465; // "Note"

void free_memory(ImGuiContext*, ImGuiContextHook* hook) {
    delete static_cast<TextEditorMemory*>(hook->UserData);
    hook->UserData = nullptr;
}

} // namespace

TextEditorMemory& text_editor_memory() {
    ImGuiContext& context = *ImGui::GetCurrentContext();
    for (const ImGuiContextHook& hook : context.Hooks)
        if (hook.Owner == memory_owner && hook.Type == ImGuiContextHookType_Shutdown)
            return *static_cast<TextEditorMemory*>(hook.UserData);
    auto memory = std::make_unique<TextEditorMemory>();
    ImGuiContextHook hook;
    hook.Type = ImGuiContextHookType_Shutdown;
    hook.Owner = memory_owner;
    hook.Callback = free_memory;
    hook.UserData = memory.get();
    ImGui::AddContextHook(&context, &hook);
    return *memory.release();
}

} // namespace dravelo

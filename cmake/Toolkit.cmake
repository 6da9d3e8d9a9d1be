# Dear ImGui 1.86, built here from Debian's source package with 32-bit characters:
# Debian's prebuilt library has 16-bit ones, and its text editing turns any character
# beyond U+FFFF (an emoji typed into a note) into U+FFFD.
#
# The source is the one `make setup` unpacked (build-toolkit-source), or any unpacked
# tree given as DRAVELO_IMGUI_SOURCE_DIR; without either, it is fetched into the build
# folder with apt-get source.
set(DRAVELO_IMGUI_SOURCE_DIR "" CACHE PATH "An unpacked source of Debian's imgui 1.86 package")
option(DRAVELO_TOOLKIT_ASSERTS "Stop at the toolkit's failed assertions in any build type" OFF)

set(imgui_dir ${DRAVELO_IMGUI_SOURCE_DIR})
if(NOT imgui_dir)
    if(EXISTS ${CMAKE_SOURCE_DIR}/build-toolkit-source/imgui.h)
        set(imgui_dir ${CMAKE_SOURCE_DIR}/build-toolkit-source)
    else()
        set(imgui_dir ${CMAKE_BINARY_DIR}/imgui-source)
    endif()
endif()
if(NOT EXISTS ${imgui_dir}/imgui.h)
    message(STATUS "Fetching the source of Debian's imgui package into ${imgui_dir}")
    execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/fetch_toolkit_source.sh ${imgui_dir}
                    RESULT_VARIABLE fetched)
    if(NOT fetched EQUAL 0)
        message(FATAL_ERROR "The source of Debian's imgui 1.86 package could not be fetched")
    endif()
endif()
file(STRINGS ${imgui_dir}/imgui.h imgui_version REGEX "#define IMGUI_VERSION_NUM +18600$")
if(NOT imgui_version)
    message(FATAL_ERROR "${imgui_dir} does not hold Dear ImGui 1.86")
endif()

pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# The toolkit itself: widgets, drawing, fonts through FreeType; neither SDL nor GL.
add_library(dravelo_imgui STATIC
    ${imgui_dir}/imgui.cpp
    ${imgui_dir}/imgui_draw.cpp
    ${imgui_dir}/imgui_tables.cpp
    ${imgui_dir}/imgui_widgets.cpp
    ${imgui_dir}/misc/cpp/imgui_stdlib.cpp
    ${imgui_dir}/misc/freetype/imgui_freetype.cpp)
# Its headers are library headers: their warnings are not ours.
target_include_directories(dravelo_imgui SYSTEM PUBLIC
    ${imgui_dir} ${imgui_dir}/misc/cpp ${imgui_dir}/misc/freetype)
target_compile_definitions(dravelo_imgui PUBLIC
    IMGUI_USE_WCHAR32
    IMGUI_ENABLE_FREETYPE
    IMGUI_USER_CONFIG="${CMAKE_SOURCE_DIR}/src/toolkit/imgui_config.h"
    $<$<BOOL:${DRAVELO_TOOLKIT_ASSERTS}>:DRAVELO_TOOLKIT_ASSERTS>)
# As Debian builds it: the rectangle packer from Debian's stb.
target_compile_definitions(dravelo_imgui PRIVATE
    IMGUI_DISABLE_STB_RECT_PACK_IMPLEMENTATION
    "IMGUI_STB_RECT_PACK_FILENAME=<stb/stb_rect_pack.h>")
target_link_libraries(dravelo_imgui PUBLIC PkgConfig::FREETYPE PkgConfig::STB)
# Written for older language versions; what newer compilers say of it is not ours to mend.
target_compile_options(dravelo_imgui PRIVATE -w)

# Its SDL2 and OpenGL 3 back ends, for the window shell only.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
add_library(dravelo_imgui_backends STATIC
    ${imgui_dir}/backends/imgui_impl_sdl.cpp
    ${imgui_dir}/backends/imgui_impl_opengl3.cpp)
target_link_libraries(dravelo_imgui_backends PUBLIC dravelo_imgui PkgConfig::SDL2 ${CMAKE_DL_LIBS})
target_compile_options(dravelo_imgui_backends PRIVATE -w)

# The checks' builds and the package's parse the standard library's heaviest headers
# once per target instead of once per file. The everyday build does not, so that a
# file missing one of its includes still fails to build there.
option(DRAVELO_PRECOMPILED_HEADERS "Precompile the headers most of the sources include" OFF)

set(DRAVELO_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstddef> <cstdint> <filesystem> <functional>
    <map> <memory> <optional> <string> <string_view> <utility> <vector>)

# Precompiles the common headers and any given after the target's name.
function(dravelo_precompiled_headers target)
    if(DRAVELO_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} PRIVATE ${DRAVELO_COMMON_HEADERS} ${ARGN})
    endif()
endfunction()

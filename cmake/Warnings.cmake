# Warnings on our own targets only; library headers come in as system headers.
# They become errors in the project's own checks (make test), never in a user's
# or a packager's build, where a newer compiler may warn about code that is fine.
option(DRAVELO_WERROR "Treat warnings in the project's own code as errors" OFF)

function(dravelo_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${DRAVELO_WERROR}>:-Werror>)
endfunction()

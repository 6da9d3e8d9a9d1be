# Warnings are errors on our own targets only; library headers come in as system headers.
function(dravelo_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

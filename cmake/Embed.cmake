# Compiles a file's bytes into the program as dravelo::assets::<symbol>.
add_executable(embed_file ${CMAKE_CURRENT_LIST_DIR}/../tools/embed/embed_file.cpp)
dravelo_warnings(embed_file)

function(dravelo_embed out_var input symbol)
    set(output ${CMAKE_BINARY_DIR}/embedded/${symbol}.cpp)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/embedded
        COMMAND embed_file ${input} ${output} ${symbol}
        DEPENDS embed_file ${input}
        COMMENT "Embedding ${symbol}"
        VERBATIM)
    set(${out_var} ${output} PARENT_SCOPE)
endfunction()

# kalvo_embed_compressed(<target> FILE <file> HEADER <header> FUNCTION <qualified name>)
# Compresses a file, which may be generated, at build time. Adds to the target the definition of a function
# `kalvo::util::CompressedFile name()` that the header declares. Call it in the folder that makes the target.
function(kalvo_embed_compressed target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILE;HEADER;FUNCTION" "")
    get_filename_component(file ${arg_FILE} ABSOLUTE)
    cmake_path(GET file FILENAME name)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    add_custom_command(
        OUTPUT ${source}
        COMMAND embed_compressed ${file} ${source} ${arg_HEADER} ${arg_FUNCTION}
        DEPENDS embed_compressed ${file}
        VERBATIM)
    target_sources(${target} PRIVATE ${source})
endfunction()

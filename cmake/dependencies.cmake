# The libraries that the project calls. packages.txt names the Debian packages that provide them.
find_package(Boost 1.74 REQUIRED)
find_package(Threads REQUIRED)
find_package(XercesC 3.2 REQUIRED)
find_package(ZLIB REQUIRED)

# Imports a library that ships no CMake package file.
function(kalvo_import target library header)
    find_library(${library}_LIBRARY ${library} REQUIRED)
    find_path(${library}_INCLUDE_DIR ${header} REQUIRED)
    add_library(${target} UNKNOWN IMPORTED)
    set_target_properties(${target} PROPERTIES
        IMPORTED_LOCATION ${${library}_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES ${${library}_INCLUDE_DIR})
endfunction()

kalvo_import(PCRE2::8BIT pcre2-8 pcre2.h)
kalvo_import(HPDF::HPDF hpdf hpdf.h)

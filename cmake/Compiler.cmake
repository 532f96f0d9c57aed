set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# g++ 12 reports -Wrestrict inside its own std::string at -O2.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror -Wno-restrict)

# Two devices replay each other's balls, so float results must not depend on fused instructions.
add_compile_options(-ffp-contract=off)

set(TALLOWBY_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize=")
if(TALLOWBY_SANITIZE)
    add_compile_options(-fsanitize=${TALLOWBY_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The stress runs take too long unoptimised. Instrumented code sets off these warnings falsely.
    add_compile_options(-O1 -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
    # Asio uses fences, which ThreadSanitizer warns that it cannot follow.
    add_compile_options(-Wno-tsan)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${TALLOWBY_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout on a machine share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

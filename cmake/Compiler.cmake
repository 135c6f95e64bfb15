option(REDOUBT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# g++ 12 reports impossible overlaps in std::string's operator+.
add_compile_options(-Wno-restrict)
# Without fused multiply-add, 32-bit results are the same on every processor.
add_compile_options(-ffp-contract=off)

if(REDOUBT_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -Wno-maybe-uninitialized -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

# One warnings target that every target of ours links; warnings are errors in our own code.
add_library(pelnor_warnings INTERFACE)
target_compile_options(pelnor_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
    $<$<BOOL:${PELNOR_WERROR}>:-Werror>)

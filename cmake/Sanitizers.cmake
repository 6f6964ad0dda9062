# PELNOR_SANITIZE=ON builds everything with AddressSanitizer and UndefinedBehaviorSanitizer.
option(PELNOR_SANITIZE "Build with ASan and UBSan" OFF)
if(PELNOR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# PELNOR_FUZZ=ON (clang only) adds the libFuzzer targets under fuzz/.
option(PELNOR_FUZZ "Build the libFuzzer targets (clang)" OFF)

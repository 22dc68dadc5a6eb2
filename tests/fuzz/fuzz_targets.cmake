# Included by the fuzz preset (clang only): the libFuzzer build of the number
# helpers, sanitised, with its own copy of their sources.
add_executable(number_text_fuzzer
  ${CMAKE_CURRENT_LIST_DIR}/number_text_fuzz.cpp
  ${PROJECT_SOURCE_DIR}/core/number_text.cpp
  ${PROJECT_SOURCE_DIR}/core/decimal_conversion.cpp
  ${PROJECT_SOURCE_DIR}/core/big_number.cpp)
target_include_directories(number_text_fuzzer PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(number_text_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
target_link_options(number_text_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)

# spdlog and fmt as static archives of our own, each compiled once from Debian's installed
# headers (Debian ships only their shared libraries). Every other file includes their headers
# as declarations only, exactly as it does against the shared libraries, and links these
# archives: so a program loads neither library at its start, and a first build compiles each
# library's body once instead of in every file that logs.
#
# The compile definitions are the ones Debian's shared packages give their users. Every file
# therefore compiles as it did against them; on this platform the two *_SHARED ones only mark
# the libraries' symbols visible, which they are by default.
#
# Targets: fmt_compiled, spdlog_compiled (links fmt_compiled).

find_package(Threads REQUIRED)
find_path(FMT_INCLUDE fmt/format-inl.h REQUIRED)
find_path(SPDLOG_INCLUDE spdlog/logger-inl.h REQUIRED)

add_library(fmt_compiled STATIC ${CMAKE_CURRENT_LIST_DIR}/logging/fmt.cpp)
target_include_directories(fmt_compiled SYSTEM PUBLIC ${FMT_INCLUDE})
target_compile_definitions(fmt_compiled PUBLIC FMT_SHARED)

add_library(spdlog_compiled STATIC ${CMAKE_CURRENT_LIST_DIR}/logging/spdlog.cpp)
target_include_directories(spdlog_compiled SYSTEM PUBLIC ${SPDLOG_INCLUDE})
target_compile_definitions(spdlog_compiled PUBLIC SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL SPDLOG_SHARED_LIB)
target_link_libraries(spdlog_compiled PUBLIC fmt_compiled Threads::Threads)

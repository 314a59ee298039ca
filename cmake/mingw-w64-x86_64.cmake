# Cross build for 64-bit Windows with Debian's mingw-w64 (package g++-mingw-w64-x86-64), e.g. for
# runner/windows:  cmake -S runner/windows -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KR_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KR_MINGW_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${KR_MINGW_TRIPLET}-g++)
set(CMAKE_RC_COMPILER ${KR_MINGW_TRIPLET}-windres)

# Headers and libraries come from the cross tree only; build tools from the machine itself.
set(CMAKE_FIND_ROOT_PATH /usr/${KR_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every library comes from the system: Debian packages natively, emscripten's built-in ports in
# the browser build. The header-only libraries are reached through a folder of links in the
# build tree, so that the browser build never sees the rest of /usr/include.
set(FLIGHTDECK_SYSTEM_HEADERS "${CMAKE_BINARY_DIR}/system-headers")
foreach(dir nlohmann glm stb)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "Missing /usr/include/${dir}: run scripts/setup")
  endif()
  file(MAKE_DIRECTORY "${FLIGHTDECK_SYSTEM_HEADERS}")
  file(CREATE_LINK "/usr/include/${dir}" "${FLIGHTDECK_SYSTEM_HEADERS}/${dir}" SYMBOLIC)
endforeach()

add_library(flightdeck_thirdparty INTERFACE)
target_include_directories(flightdeck_thirdparty SYSTEM INTERFACE
  "${FLIGHTDECK_SYSTEM_HEADERS}" "${FLIGHTDECK_SYSTEM_HEADERS}/stb")
target_compile_definitions(flightdeck_thirdparty INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

if(NOT EMSCRIPTEN)
  find_package(Threads REQUIRED)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(GLFW3 REQUIRED IMPORTED_TARGET glfw3)
  pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)
  pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
endif()

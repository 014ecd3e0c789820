# The fonts of the browser build: scripts/subset-fonts cuts the Noto faces of the Debian
# packages down to the characters the game's texts use, into <build>/fonts, whenever the
# language table, a layout or the game's code changes.
#
#   include(cmake/FontSubset.cmake)
#   flightdeck_subset_fonts(FONT_DIR)        # adds the target flightdeck_fonts
#   add_dependencies(<program> flightdeck_fonts)
#   ... --preload-file ${FONT_DIR}@/assets/fonts   (where the font library looks first)
function(flightdeck_subset_fonts out_dir_var)
  set(font_dir "${CMAKE_BINARY_DIR}/fonts")
  set(stamp "${font_dir}/subset.stamp")
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS
    "${FLIGHTDECK_ASSETS_DIR}/refdata/*.txt" "${FLIGHTDECK_ASSETS_DIR}/*.json"
    "${CMAKE_SOURCE_DIR}/game/*.cpp" "${CMAKE_SOURCE_DIR}/game/*.h")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND /usr/bin/python3 "${CMAKE_SOURCE_DIR}/scripts/subset-fonts" "${font_dir}"
            --assets "${FLIGHTDECK_ASSETS_DIR}" --source "${CMAKE_SOURCE_DIR}/game"
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS ${texts} "${CMAKE_SOURCE_DIR}/scripts/subset-fonts"
    COMMENT "Cutting the fonts down to the game's characters"
    VERBATIM)
  add_custom_target(flightdeck_fonts DEPENDS "${stamp}")
  set(${out_dir_var} "${font_dir}" PARENT_SCOPE)
endfunction()

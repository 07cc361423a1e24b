# orrin_library(NAME DEPS... [DESKTOP_ONLY FILES...] [DESKTOP_DEPS DEPS...]): a static library from
# every .cpp in the calling folder. The browser build (EMSCRIPTEN) leaves out the DESKTOP_ONLY files
# (relative to the folder) and DESKTOP_DEPS: the web front end brings their counterparts.
function(orrin_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DESKTOP_ONLY;DESKTOP_DEPS")
  set(deps ${arg_UNPARSED_ARGUMENTS})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*/*.cpp)
  if(EMSCRIPTEN)
    list(TRANSFORM arg_DESKTOP_ONLY PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    if(arg_DESKTOP_ONLY)
      list(REMOVE_ITEM sources ${arg_DESKTOP_ONLY})
    endif()
  else()
    list(APPEND deps ${arg_DESKTOP_DEPS})
  endif()
  if(NOT sources)
    # A layer with headers only so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${deps})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${deps})
endfunction()

# orrin_tests(NAME DEPS...): one GoogleTest binary from every .cpp in the calling folder. A caller
# may set ORRIN_TEST_ENVIRONMENT to a list of VAR=value for every test of the binary, and
# ORRIN_TEST_FILTER to a GoogleTest filter for the tests CTest runs one by one.
function(orrin_tests name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} orrin_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE ORRIN_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
  set(filter)
  if(ORRIN_TEST_FILTER)
    set(filter TEST_FILTER ${ORRIN_TEST_FILTER})
  endif()
  # A first start takes the system's language: the tests speak English whatever this machine's
  # locale, and those about Spanish set theirs. A test that hangs fails after five minutes instead
  # of holding the run.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       ${filter} PROPERTIES ENVIRONMENT "${ORRIN_TEST_ENVIRONMENT}"
                       ENVIRONMENT_MODIFICATION "LC_ALL=set:C.UTF-8" TIMEOUT 300)
endfunction()

# orrin_bench(NAME DEPS...): one Google Benchmark program from NAME.cpp.
function(orrin_bench name)
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE ORRIN_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
endfunction()

# The programs' own folder, where the modules they load sit beside them.
set(ORRIN_MODULE_DIR ${PROJECT_BINARY_DIR}/app)


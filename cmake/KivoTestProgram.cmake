# The test programs of every part. A part's test files of one folder make one program: the
# programs stay few, so a change to a library relinks a handful of them rather than one per file.
# ctest still runs every test case in a process of its own (gtest_discover_tests), which the
# process-wide state of Core (its singletons, the one ORB, the message counter) relies on.
#
#   kivo_test_program(<name> LABEL <ctest label> SOURCES <files...> LIBRARIES <targets...>
#                     [ENVIRONMENT <VAR=value...>])
# The tests' own code, not the code under test, is built without optimisation and with line
# tables only: the assertion macros and tables of cases cost half as much to compile that way.
function(kivo_test_code target)
  target_compile_options(${target} PRIVATE -O0 -g1)
endfunction()

function(kivo_test_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "SOURCES;LIBRARIES;ENVIRONMENT")
  if(NOT arg_SOURCES)
    return()
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest GTest::gtest_main)
  kivo_test_code(${name})
  set(properties LABELS ${arg_LABEL})
  if(arg_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${name} PROPERTIES ${properties} DISCOVERY_TIMEOUT 120)
endfunction()

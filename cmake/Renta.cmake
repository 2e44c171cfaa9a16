# A globbed target's moc step must run again when a file joins or leaves it (a header moved between
# folders, say): the list of its sources is written to a file, rewritten only when it changes, on
# which the target's automatic moc step depends.
function(renta_moc_follows_sources name)
  get_target_property(srcs ${name} SOURCES)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt)
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${srcs}")
  set_property(TARGET ${name} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${list_file})
endfunction()

# One static library per folder, its sources globbed so that a new file needs no edit here.
function(renta_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;DIRS" ${ARGN})
  set(dirs ${ARG_DIRS})
  if(NOT dirs)
    set(dirs .)
  endif()
  set(srcs)
  foreach(d ${dirs})
    file(GLOB s CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.h)
    list(APPEND srcs ${s})
  endforeach()
  if(NOT srcs)
    return() # a library whose folder holds no code yet
  endif()
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  renta_moc_follows_sources(${name})
endfunction()

# One GoogleTest executable per test folder; each test is its own ctest entry.
# GUI marks tests that build widgets (run offscreen, leak checks off for Qt's caches).
function(renta_test name)
  cmake_parse_arguments(ARG "GUI" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${srcs})
  renta_moc_follows_sources(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} renta_testsupport GTest::gtest)
  set(env "QT_QPA_PLATFORM=offscreen")
  if(ARG_GUI)
    list(APPEND env "ASAN_OPTIONS=detect_leaks=0")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${env}" DISCOVERY_TIMEOUT 300)
endfunction()

# A fuzz target: one source defining LLVMFuzzerTestOneInput, and its seed corpus folder.
# In a build with tests, fuzz_<name>_corpus runs every seed of the corpus through the target
# once, as a normal ctest (the sanitized build catches what a seed trips). With RENTA_FUZZ
# (clang only) the target is a libFuzzer program, fuzz_<name>, whose ctest runs the seeds too.
function(renta_fuzz name)
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "DEPS" ${ARGN})
  if(RENTA_FUZZ)
    set(target fuzz_${name})
    add_executable(${target} ${ARG_SOURCE})
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    set(command ${target} -runs=0 ${ARG_CORPUS})
  else()
    set(target fuzz_${name}_corpus)
    add_executable(${target} ${ARG_SOURCE} ${CMAKE_SOURCE_DIR}/fuzz/CorpusMain.cpp)
    set(command ${target} ${ARG_CORPUS})
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  if(RENTA_TESTS)
    add_test(NAME fuzz_${name}_corpus COMMAND ${command})
  endif()
endfunction()

# Runs every test of a build made with ORVEX_COVERAGE and reports how much of the product they ran:
# a table per file on the console and in report/summary.txt, and the lines themselves in
# report/html. Failing tests are named but still counted, for coverage is shown, not enforced.
#   cmake -DPROFDATA=<llvm-profdata> -DCOV=<llvm-cov> -DBUILD=<binary dir> -P CoverageReport.cmake

foreach(variable PROFDATA COV BUILD)
  if(NOT ${variable})
    message(FATAL_ERROR "Give -D${variable}=...")
  endif()
endforeach()

set(out ${BUILD}/report)
file(REMOVE_RECURSE ${out})
file(MAKE_DIRECTORY ${out}/profiles)

# Every process leaves its own profile, the programs that the tests start included.
set(ENV{LLVM_PROFILE_FILE} ${out}/profiles/%p-%m.profraw)
if(DEFINED ENV{CTEST_PARALLEL_LEVEL})
  set(jobs $ENV{CTEST_PARALLEL_LEVEL})
else()
  include(ProcessorCount)
  ProcessorCount(jobs)
endif()
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${BUILD} --parallel ${jobs}
  RESULT_VARIABLE tests_failed OUTPUT_QUIET)
if(tests_failed)
  message(WARNING "Some tests failed; see ${BUILD}/Testing/Temporary/LastTestsFailed.log")
endif()

file(GLOB profiles ${out}/profiles/*.profraw)
# A process that was killed leaves a profile cut short, which is passed over.
execute_process(COMMAND ${PROFDATA} merge -sparse -failure-mode=all -o ${out}/merged.profdata
  ${profiles} COMMAND_ERROR_IS_FATAL ANY)

file(GLOB executables LIST_DIRECTORIES false ${BUILD}/bin/* ${BUILD}/tests/bin/*)
set(objects "")
foreach(executable IN LISTS executables)
  list(APPEND objects -object ${executable})
endforeach()
list(POP_FRONT objects)  # the first is given without -object
set(only_the_product "-ignore-filename-regex=(^|/)(tests|bench)/|^/usr/" -instr-profile
  ${out}/merged.profdata ${objects})

execute_process(COMMAND ${COV} report ${only_the_product} OUTPUT_FILE ${out}/summary.txt
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${COV} show -format=html -output-dir=${out}/html ${only_the_product}
  COMMAND_ERROR_IS_FATAL ANY)
file(READ ${out}/summary.txt report)
message("${report}")
message("The lines, file by file: ${out}/html/index.html")

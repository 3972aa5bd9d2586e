// The test binaries' main. CTest runs each binary's cases in one process,
// so the status must say what the cases did: 1 when one failed, else 77
// (CTest's skip, which CI fails on) when one skipped, else 1 when none ran
// (a filter that matches nothing), else 0. A skip never hides a failure.
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  const testing::UnitTest& kjort = *testing::UnitTest::GetInstance();
  if (status != 0 || kjort.failed_test_count() > 0) return 1;
  if (kjort.skipped_test_count() > 0) {
    std::fprintf(stderr, "%s: %d of %d tests skipped (see above why)\n",
                 argv[0], kjort.skipped_test_count(),
                 kjort.test_to_run_count());
    return 77;
  }
  if (kjort.test_to_run_count() == 0 && !testing::GTEST_FLAG(list_tests)) {
    std::fprintf(stderr, "%s: no test matches the filter\n", argv[0]);
    return 1;
  }
  return 0;
}

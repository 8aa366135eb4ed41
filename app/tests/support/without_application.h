#pragma once
// A process of the application test executable that makes no application object (test_main.cpp): a
// test of what happens without one runs itself again in such a process, named by this variable.

namespace quorvel::test {

inline constexpr char kWithoutApplicationVariable[] = "QUORVEL_TEST_WITHOUT_APPLICATION";

}  // namespace quorvel::test

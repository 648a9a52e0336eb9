#ifndef HOST_TESTS_FAILING_NEW_H
#define HOST_TESTS_FAILING_NEW_H

// While one lives, every operator new of the test program, the host library
// included, throws std::bad_alloc as when memory runs out.
class FailingNew {
 public:
  FailingNew();
  ~FailingNew();
  FailingNew(const FailingNew&) = delete;
  FailingNew& operator=(const FailingNew&) = delete;
};

#endif

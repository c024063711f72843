/*
 * Checks what happens when memory runs out or the heap is damaged, and that lists free what they
 * hold. Failures are injected by count, and a recorder window answers the WM_COMPACTING that a
 * failed emalloc sends. After a nonzero answer the allocation is tried once more and may return
 * null; if the answer is 0, the program ends with a message.
 */
#include <gtest/gtest.h>

#include <orvex/memory.h>
#include <orvex/node_list.h>

#include "platform/pc/far_heap.h"
#include "tests/support/recorder.h"
#include "tests/support/screen.h"

namespace orvex::test {
namespace {

TEST(Memory, AsksTheWindowsOnceAndTriesAgain) {
  Screen screen;
  Recorder recorder;
  recorder.Create({0, 0, 9, 9});
  recorder.handler = [](const Message& message) -> std::optional<LRESULT> {
    if (message.message != WM_COMPACTING) return std::nullopt;
    // Allocates while another allocation is failing. In the second round this one fails too and
    // must not send a message of its own: the two outer calls make two messages, and the
    // GlobalAlloc adds none.
    MyFree(emalloc(1));
    return 1;
  };
  pc::FailAllocation(1);
  EXPECT_NE(emalloc(8), nullptr);
  pc::FailAllocationsFrom(1);
  EXPECT_EQ(emalloc(8), nullptr);
  pc::StopFailingAllocations();
  EXPECT_EQ(GlobalAlloc(0x10000), nullptr);
  EXPECT_EQ(recorder.Take({WM_COMPACTING}).size(), 2U);
}

TEST(Memory, EndsTheProgramWhenNoWindowHelps) {
  Screen screen;
  Recorder recorder;
  recorder.Create({0, 0, 9, 9});
  recorder.handler = [](const Message&) { return 0; };
  screen.Start([] {
    pc::FailAllocationsFrom(1);
    emalloc(8);
  });
  EXPECT_TRUE(screen.Shows("Out of Memory!!!"));
  EXPECT_EQ(screen.TakeBeeps(), 2);
  EXPECT_FALSE(screen.ExitCode());
  screen.Type("x");
  EXPECT_EQ(screen.ExitCode(), 1);
}

TEST(Memory, TheTraceEndsTheProgramOnADamagedHeap) {
  BareScreen screen;
  HeapTrace = true;
  // Changes the heap's own data just ahead of the block, which the next emalloc notices because
  // the trace is on.
  static_cast<char*>(emalloc(4))[-1] ^= 1;
  screen.Start([] { emalloc(4); });
  EXPECT_EQ(screen.ExitCode(), 1);
  EXPECT_EQ(screen.Auxiliary(), "BAD HEAP rc = -4\n");
}

TEST(NodeList, KeepsItsOrderAndFreesOnlyItsOwn) {
  BareScreen screen;
  const auto node = [](const char* text) { return NodeNew(EStrDup(text)); };
  LISTNODE* head = nullptr;
  // The list grows from c to ac, abc and abcd, as inserting before null appends. The stranger
  // isn't in it, so removing it changes nothing; then c, at index 2, is found by its data and
  // goes.
  NodeListAppend(&head, node("c"));
  NodeListInsertBefore(&head, node("a"), head);
  NodeListInsertBefore(&head, node("b"), NodeListNth(head, 1));
  NodeListInsertBefore(&head, node("d"), nullptr);
  LISTNODE stranger;
  NodeListRemove(&head, &stranger);
  NodeListRemove(&head, NodeListFind(head, NodeListNth(head, 2)->data));

  std::string order;
  for (const LISTNODE* each = head; each; each = each->next)
    order += static_cast<char*>(each->data);
  EXPECT_EQ(order, "abd");
  EXPECT_EQ(NodeListNth(head, NodeListCount(head)), nullptr);
  NodeListFree(&head, TRUE);
  EXPECT_EQ(pc::LiveBlocks(), 0U);
}

}  // namespace
}  // namespace orvex::test

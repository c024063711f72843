#include <utility>

#include <orvex/memory.h>
#include <orvex/node_list.h>

#include "winsys/screen/owned.h"

namespace orvex {
namespace {

// The link that leads to the node, or else the one at the end of the list.
LISTNODE** LinkTo(LISTNODE** link, const LISTNODE* node) {
  while (*link && *link != node) link = &(*link)->next;
  return link;
}

// Whether FreeFirst frees what the node holds as well.
constexpr bool kFreeData = true;

void FreeFirst(LISTNODE** link, bool freeData) {
  LISTNODE* node = std::exchange(*link, (*link)->next);
  if (freeData) GlobalFree(node->data);
  MyFree(node);
}

}  // namespace

LISTNODE* NodeNew(void* data) { return New<LISTNODE>(LISTNODE{.data = data}).release(); }

void NodeListAppend(LISTNODE** head, LISTNODE* node) { NodeListInsertBefore(head, node, nullptr); }

void NodeListInsertBefore(LISTNODE** head, LISTNODE* node, const LISTNODE* before) {
  if (node) node->next = std::exchange(*LinkTo(head, before), node);
}

int NodeListCount(const LISTNODE* first) {
  int count = 0;
  for (; first; first = first->next) ++count;
  return count;
}

LISTNODE* NodeListNth(LISTNODE* first, int index) {
  for (; first && index != 0; --index) first = first->next;
  return first;
}

LISTNODE* NodeListFind(LISTNODE* first, const void* data) {
  while (first && first->data != data) first = first->next;
  return first;
}

void NodeListRemove(LISTNODE** head, LISTNODE* node) {
  LISTNODE** link = LinkTo(head, node);
  if (*link) FreeFirst(link, kFreeData);
}

BOOL NodeListFree(LISTNODE** head, BOOL freeData) {
  while (*head) FreeFirst(head, freeData);
  return TRUE;
}

}  // namespace orvex

// Singly linked lists. Nodes and their data are blocks of the memory layer, and the list owns both.
#pragma once

#include <orvex/types.h>

namespace orvex {

struct LISTNODE {
  LISTNODE* next = nullptr;
  void* data = nullptr;
};

// Null when memory runs out.
LISTNODE* NodeNew(void* data);

void NodeListAppend(LISTNODE** head, LISTNODE* node);

// Appends when `before` is null.
void NodeListInsertBefore(LISTNODE** head, LISTNODE* node, const LISTNODE* before);

int NodeListCount(const LISTNODE* first);

// Null when there is no such node.
LISTNODE* NodeListNth(LISTNODE* first, int index);
LISTNODE* NodeListFind(LISTNODE* first, const void* data);

// Frees the node and its data, if it is in the list.
void NodeListRemove(LISTNODE** head, LISTNODE* node);

// Leaves the list empty. Answers TRUE.
BOOL NodeListFree(LISTNODE** head, BOOL freeData);

}  // namespace orvex

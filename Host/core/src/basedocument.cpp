/*
 * Keeps a document's top-level objects in a list head owned by the document, with an undo log made
 * at construction and freed before the objects. It also keeps a process-wide list of open
 * documents and an active-document pointer. Inserting a document when none is active makes it
 * active. Killing one removes every entry of it, moves the active pointer to the first remaining
 * document and frees it.
 */
#include <algorithm>

#include "c4d_basedocument.h"
#include "c4d_memory.h"
#include "host/documents.h"
#include "host/undo.h"

BaseDocument* BaseDocument::Alloc() { return NewObj<BaseDocument>(); }

void BaseDocument::Free(BaseDocument*& doc) { DeleteObj(doc); }

// The head has no parent node and names this document as its owner, which is how a top-level
// object finds its document.
BaseDocument::BaseDocument() : objects_(nullptr, this), undo_(host::NewUndoLog()) {}

// The records go first, so that the objects need not give them copies.
BaseDocument::~BaseDocument() {
  host::DeleteUndoLog(undo_);
  objects_.FlushAll();
}

LONG BaseDocument::DoGetType() const { return Tdocument; }

BaseDocument* BaseDocument::DoGetDocument() const { return const_cast<BaseDocument*>(this); }

BaseDocument::UndoLog* BaseDocument::GetUndoLog() const { return undo_; }

BaseObject* BaseDocument::GetFirstObject() const { return static_cast<BaseObject*>(objects_.GetFirst()); }

void BaseDocument::InsertObject(BaseObject* object, BaseObject* parent, BaseObject* pred) {
  if (!object) return;
  // pred is used only when it sits in this document directly under parent; otherwise the object
  // becomes parent's first child, or with no parent the first top-level object.
  if (pred && pred->GetUp() == parent && pred->GetDocument() == this)
    object->InsertAfter(pred);
  else if (parent)
    object->InsertUnder(parent);
  else
    objects_.InsertFirst(object);
}

namespace {

std::vector<BaseDocument*>& OpenDocuments() {
  static std::vector<BaseDocument*> documents;
  return documents;
}

BaseDocument* g_active = nullptr;

}  // namespace

BaseDocument* GetActiveDocument() { return g_active; }

namespace host {

void InsertDocument(BaseDocument* doc) {
  if (!doc) return;
  OpenDocuments().push_back(doc);
  if (!g_active) g_active = doc;
}

void SetActiveDocument(BaseDocument* doc) { g_active = doc; }

void KillDocument(BaseDocument* doc) {
  auto& documents = OpenDocuments();
  documents.erase(std::remove(documents.begin(), documents.end(), doc), documents.end());
  if (g_active == doc) g_active = documents.empty() ? nullptr : documents.front();
  BaseDocument::Free(doc);
}

void KillAllDocuments() {
  while (!OpenDocuments().empty()) KillDocument(OpenDocuments().back());
}

const std::vector<BaseDocument*>& Documents() { return OpenDocuments(); }

}  // namespace host

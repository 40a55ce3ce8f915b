// The host behaviour of the VOKTop classes, as functions of the state they
// read, so that the classes here and the Microsoft-ABI faces (through the
// bridge) run the same code. self is the object as the journal shows it.
#ifndef VOKTOP_MEMBERCALLS_H
#define VOKTOP_MEMBERCALLS_H

namespace standin_top {

// Journals a SetImpl; the caller stores the handle.
void NoteSetImpl(const void* self, void* impl);

// A copy of payload for a VOKTopVisuData (null stays null).
void* CopyVisuData(const void* payload);
// Journals the assignment and answers the target's new payload; old is freed.
void* AssignVisuData(const void* self, const void* other, const void* otherPayload, void* old);
void EndVisuData(const void* self, void* payload);

void BeginImportResult(const void* self);
// Frees the visualization handle the import result was given.
void EndImportResult(const void* self, void* impl);
// Journals the read and answers a payload of the handle's data for the
// VOKTopVisuData handed back.
void* ImportResultData(const void* self, void* impl);

}  // namespace standin_top

#endif

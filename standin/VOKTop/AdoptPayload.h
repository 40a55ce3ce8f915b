// How VOKTopVisuImportResult builds a VOKTopVisuData around a payload of its
// making: the next default-constructed VOKTopVisuData on this thread takes it.
#ifndef VOKTOP_ADOPTPAYLOAD_H
#define VOKTOP_ADOPTPAYLOAD_H

namespace standin_top {
void AdoptNext(void* payload);
void* TakeAdopted();
}

#endif

// SPDX-License-Identifier: MIT
// Preloaded to stand for a process that may start no more threads (a process
// limit, too little address space for a stack): every pthread_create fails.
#include <pthread.h>

#include <cerrno>

extern "C" int pthread_create(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) {
  return EAGAIN;
}

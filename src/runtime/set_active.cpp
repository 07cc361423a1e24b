/*
 * Sets its object's active flag on, off, or to the opposite of activeSelf.
 */
#include "runtime/set_active.h"

#include "host/scene_object.h"

void SetActive::True() { gameObject()->SetActive(true); }
void SetActive::False() { gameObject()->SetActive(false); }
void SetActive::Toggle() { gameObject()->SetActive(!gameObject()->activeSelf()); }

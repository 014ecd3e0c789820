#pragma once

// A scene component on a pooled object that has its own way back to the pool: it ends its tweens
// and restores its scale and flags first. Whoever gives such an object back calls Recycle.
class PooledObject {
  public:
    virtual ~PooledObject() = default;
    virtual void Recycle() = 0;
};

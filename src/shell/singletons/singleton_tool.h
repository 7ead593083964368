#pragma once

#include <memory>

namespace bauble {

class SingletonBase {
public:
    virtual ~SingletonBase() = default;

    virtual void Init() = 0;
    virtual void Update() {}
    virtual void Retain() {}
};

// A plain object that is made on first use and lives for the process.
template <class T>
class SingletonTool : public SingletonBase {
public:
    // Init runs once, after the instance is stored, so it may call this itself.
    static T& GetInstance() {
        if (!m_instance) {
            m_instance = std::make_unique<T>();
            m_instance->Init();
        }
        return *m_instance;
    }
    // For a game begun anew in the same process, as each test is: the next call makes a new one.
    static void Forget() { m_instance.reset(); }

private:
    static inline std::unique_ptr<T> m_instance;
};

}  // namespace bauble

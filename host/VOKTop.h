// Declarations of the host visualization library VOKTop.
#ifndef VOKTOP_H
#define VOKTOP_H

#if defined(_WIN32)
#  if defined(VOKTOP_BUILD)
#    define VOKTOP_API __declspec(dllexport)
#  else
#    define VOKTOP_API __declspec(dllimport)
#  endif
#else
#  define VOKTOP_API __attribute__((visibility("default")))
#endif

class VOKTOP_API VOKTopObject {
public:
    VOKTopObject();
    virtual ~VOKTopObject();

    // Takes a visualization handle of the Parasolid C layer, null included.
    void SetImpl(void* impl);
    void* GetImpl() const;

protected:
    void* impl_;

private:
    VOKTopObject(const VOKTopObject&);
    VOKTopObject& operator=(const VOKTopObject&);
};

// Visualization data, a value: it keeps its data after the import result
// that it came from is gone.
class VOKTOP_API VOKTopVisuData {
public:
    VOKTopVisuData();
    VOKTopVisuData(const VOKTopVisuData& other);
    VOKTopVisuData& operator=(const VOKTopVisuData& other);
    virtual ~VOKTopVisuData();

    // The host's own payload; null when the data is empty.
    void* GetPayload() const;

private:
    void* payload_;
};

class VOKTOP_API VOKTopVisuImportResult : public VOKTopObject {
public:
    VOKTopVisuImportResult();
    virtual ~VOKTopVisuImportResult();

    // The data that the handle given with SetImpl carries.
    VOKTopVisuData GetVisualizationData();
};

#endif
